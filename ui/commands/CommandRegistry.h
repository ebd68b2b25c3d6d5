#pragma once
// The commands of the editor, owned by the editing session. Each command is one QAction on its
// owning window, with one body: a designed command's is hidden and named like the button that
// carries it, and menu items, buttons and other commands run it through run(); a new command's
// is the menu item itself, with its keys (added to the window as well, so they work wherever the
// window is active). Every run goes through the command guard.

#include "commands/Command.h"
#include "commands/CommandGuard.h"

#include <array>
#include <functional>

class QAction;
class QWidget;

namespace kvo::ui {

class CommandRegistry {
public:
    explicit CommandRegistry(CommandGuard& guard) : guard_(guard) {}

    // Creates the actions of every command that `owner` owns, on `window`.
    void addActions(CommandOwner owner, QWidget& window);
    // Gives `id` its body; a command without one does nothing.
    void setBody(Command id, std::function<void()> body);
    // Runs `id` as a click of its button from code would, inside the guard.
    void run(Command id);
    // The action of `id`, or nullptr before its window exists.
    QAction* action(Command id) const { return actions_[index(id)]; }

private:
    static std::size_t index(Command id) { return static_cast<std::size_t>(id); }

    CommandGuard& guard_;
    std::array<std::function<void()>, kCommandCount> bodies_{};
    std::array<QAction*, kCommandCount> actions_{};
};

} // namespace kvo::ui
