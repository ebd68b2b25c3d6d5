#include "machinery/CommandRegistry.h"

#include <QAction>
#include <QActionGroup>

#include <map>

namespace kvo::ui {
namespace {

// `entry`'s action as `command`'s predicates have it now.
void showState(QAction& action, const CommandEntry& entry, const CommandDefinition& command) {
    const CommandArgument& argument = entry.argument;
    action.setEnabled(!command.enabled || command.enabled(argument));
    const std::optional<bool> checked = command.checked ? command.checked(argument) : std::nullopt;
    action.setCheckable(checked.has_value());
    if (checked) action.setChecked(*checked);
    if (command.visible) action.setVisible(command.visible(argument));
    action.setText(command.caption ? command.caption(entry.caption, argument) : entry.caption);
}

} // namespace

void CommandRegistry::add(CommandEntry entry) {
    entriesOf_[static_cast<std::size_t>(entry.command)].push_back(entries_.size());
    entries_.push_back({std::move(entry), nullptr});
}

QList<QAction*> CommandRegistry::makeActions(CommandOwner owner, QObject& window) {
    QList<QAction*> made;
    std::map<QString, QActionGroup*> groups;
    for (Entry& slot : entries_) {
        const CommandEntry& entry = slot.entry;
        if (entry.owner != owner) continue;
        auto* action = new QAction(entry.icon, entry.caption, &window);
        action->setObjectName(entry.objectName);
        action->setVisible(entry.place != EntryPlace::HiddenButton);
        action->setShortcuts(QKeySequence::listFromString(entry.keys));
        if (!entry.hint.isEmpty()) action->setToolTip(entry.hint);
        if (!entry.group.isEmpty()) {
            QActionGroup*& group = groups[entry.group];
            if (!group) group = new QActionGroup(&window);
            group->addAction(action);
        }
        QObject::connect(
            action, &QAction::triggered, &window,
            [this, id = entry.command, argument = entry.argument] { run(id, argument); });
        slot.action = action;
        made.append(action);
    }
    refresh();
    return made;
}

void CommandRegistry::define(Command id, CommandDefinition definition) {
    definitions_[static_cast<std::size_t>(id)] = std::move(definition);
    refresh({id});
}

void CommandRegistry::define(Command id, std::function<void()> body) {
    define(id, {.run = [body = std::move(body)](const CommandArgument&) { body(); }});
}

void CommandRegistry::run(Command id, const CommandArgument& argument) {
    const CommandDefinition& command = definition(id);
    if (!command.run) return;
    if (command.guarded)
        guard_.run([&] { command.run(argument); });
    else
        command.run(argument);
}

QAction* CommandRegistry::action(Command id, const CommandArgument& argument) const {
    for (const Entry& slot : entries_)
        if (slot.entry.command == id && slot.entry.argument == argument) return slot.action;
    return nullptr;
}

CommandRegistry::Commands CommandRegistry::only(std::initializer_list<Command> ids) {
    Commands commands;
    for (Command id : ids)
        commands.set(static_cast<std::size_t>(id));
    return commands;
}

void CommandRegistry::refresh(std::initializer_list<Command> commands) {
    refresh(commands.size() == 0 ? Commands().set() : only(commands));
}

void CommandRegistry::refresh(const Commands& commands) {
    for (std::size_t id = 0; id < entriesOf_.size(); ++id) {
        if (!commands.test(id)) continue;
        const CommandDefinition& command = definitions_[id];
        for (std::size_t at : entriesOf_[id]) {
            const Entry& slot = entries_[at];
            if (QAction* action = slot.action) showState(*action, slot.entry, command);
        }
    }
}

} // namespace kvo::ui
