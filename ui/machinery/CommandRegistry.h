#pragma once
// The commands of the editor, owned by the editing session: the table of entries, one QAction
// each on its owner's window, and each command's definition: its body, and what says whether
// its entries are enabled, checked, shown and how they read. Those states are never set by hand:
// the registry asks the predicates again whenever a state they read signals a change. Every run
// goes through the command guard, but for a command that guards what it starts by itself.

#include "machinery/Command.h"
#include "machinery/CommandGuard.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace kvo::ui {

struct CommandDefinition {
    std::function<void(const CommandArgument&)> run;
    std::function<bool(const CommandArgument&)> enabled = {}; // none: always enabled
    // Whether an entry is checked; none, or nothing for its argument: it is not checkable.
    std::function<std::optional<bool>(const CommandArgument&)> checked = {};
    std::function<bool(const CommandArgument&)> visible = {}; // none: as the entry's place says
    // The caption shown for an entry with caption `caption`; none: that caption itself.
    std::function<QString(const QString& caption, const CommandArgument&)> caption = {};
    // False for a command whose run starts what guards itself (a modal loop, a close request):
    // an error must never unwind through that.
    bool guarded = true;
};

class CommandRegistry {
public:
    explicit CommandRegistry(CommandGuard& guard) : guard_(guard) {}

    struct Entry {
        CommandEntry entry;
        QPointer<QAction> action; // made by makeActions()
    };

    // Adds `entry` to the table, before its owner's window makes its actions.
    void add(CommandEntry entry);
    const std::vector<Entry>& entries() const { return entries_; }

    // Makes the actions of the entries that `owner` owns, children of `window`, in table order,
    // each in its group when it has one; the window then adds them.
    QList<QAction*> makeActions(CommandOwner owner, QObject& window);

    void define(Command id, CommandDefinition definition);
    // A command with no argument that is always enabled.
    void define(Command id, std::function<void()> body);
    // Runs `id` with `argument` as a click of its entry would, inside the guard.
    void run(Command id, const CommandArgument& argument = {});
    // The action of the entry that runs `id` with `argument`, or nullptr while there is none.
    QAction* action(Command id, const CommandArgument& argument = {}) const;

    using Commands = std::bitset<kCommandCount>;
    static Commands only(std::initializer_list<Command> ids);

    // The states and caption of every entry of `commands` (of all of them when none are named)
    // anew from its command's definition.
    void refresh(std::initializer_list<Command> commands = {});
    // refresh() of `commands` on every `signal` of `sender`: a state their predicates read has
    // changed.
    template <typename Sender, typename Signal>
    void refreshWhen(const Sender* sender, Signal signal, std::initializer_list<Command> commands) {
        QObject::connect(sender, signal, &context_,
                         [this, which = only(commands)] { refresh(which); });
    }

private:
    void refresh(const Commands& commands);
    const CommandDefinition& definition(Command id) const {
        return definitions_[static_cast<std::size_t>(id)];
    }

    CommandGuard& guard_;
    std::vector<Entry> entries_;
    std::array<std::vector<std::size_t>, kCommandCount> entriesOf_{}; // each command's, in order
    std::array<CommandDefinition, kCommandCount> definitions_{};
    QObject context_; // ends the refreshes' connections with the registry
};

// The argument an entry's command is run with, as `T`.
template <typename T>
const T& argumentAs(const CommandArgument& argument) {
    return std::get<T>(argument);
}

} // namespace kvo::ui
