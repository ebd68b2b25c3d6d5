#include "machinery/CommandRegistry.h"

#include <QAction>
#include <QActionGroup>

#include <map>

namespace kvo::ui {

void CommandRegistry::add(CommandEntry entry) { entries_.push_back({std::move(entry), nullptr}); }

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
    refresh();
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

void CommandRegistry::refresh() {
    for (const Entry& slot : entries_) {
        QAction* action = slot.action;
        if (!action) continue;
        const CommandDefinition& command = definition(slot.entry.command);
        const CommandArgument& argument = slot.entry.argument;
        action->setEnabled(!command.enabled || command.enabled(argument));
        const std::optional<bool> checked =
            command.checked ? command.checked(argument) : std::nullopt;
        action->setCheckable(checked.has_value());
        if (checked) action->setChecked(*checked);
        if (command.visible) action->setVisible(command.visible(argument));
        action->setText(command.caption ? command.caption(slot.entry.caption, argument)
                                        : slot.entry.caption);
    }
}

} // namespace kvo::ui
