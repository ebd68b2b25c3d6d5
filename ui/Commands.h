#pragma once
// Commands of a window: one QAction each, named like the hidden button that carries it, never
// shown. Menu items, other handlers and other windows all run a command through click(), so
// each command has one body, and every body runs inside the one command guard.

#include <QString>

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace kvo::ui {

class Prompts;

// The editor's one error choke point. The outermost run catches what a body throws (the
// editor's typed errors derive from std::exception), shows the error box and returns, so the
// command stops where the error arose and the editor goes on. Nested runs let the error pass
// on, so a command that runs another stops as well.
class CommandGuard {
public:
    explicit CommandGuard(Prompts& prompts) : prompts_(prompts) {}

    void run(const std::function<void()>& body);

private:
    Prompts& prompts_;
    int depth_ = 0;
};

class CommandSet {
public:
    CommandSet(QWidget& owner, CommandGuard& guard) : owner_(owner), guard_(guard) {}

    // Adds the command `name`; a command without a body does nothing yet.
    QAction* add(const QString& name, const QString& caption, std::function<void()> body = {});
    // Runs the command `name` as a click of its button from code would.
    void click(const QString& name);
    // Runs any other handler inside the same guard.
    void guarded(const std::function<void()>& handler) { guard_.run(handler); }

private:
    QWidget& owner_;
    CommandGuard& guard_;
    std::map<QString, std::function<void()>> bodies_;
};

} // namespace kvo::ui
