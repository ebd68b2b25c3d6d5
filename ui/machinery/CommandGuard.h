#pragma once
// The editor's one error choke point. Every entry point (menu items, clicks, buttons, the close
// request, the start-up steps) runs its handler through run(): the outermost run catches what
// the handler throws (the editor's typed errors derive from std::exception), shows the error
// box and returns, so the handler stops where the error arose and the editor goes on. Nested
// runs let the error pass on, so a command that runs another stops as well.

#include <QObject>

#include <functional>
#include <type_traits>

namespace kvo::ui {

class Prompts;

class CommandGuard {
public:
    explicit CommandGuard(Prompts& prompts) : prompts_(prompts) {}

    // Runs `handler`; true when it ended without an error.
    bool run(const std::function<void()>& handler);

private:
    Prompts& prompts_;
    int depth_ = 0;
};

namespace detail {

// Runs `handler` through `guard` with the signal's arguments when it takes them, else with none
// (as a handler of QAction::triggered that ignores `checked`).
template <typename Handler, typename... Arguments>
requires std::is_invocable_v<const Handler&, Arguments...>
void runGuarded(CommandGuard& guard, const Handler& handler, Arguments... arguments) {
    const auto call = [&] { handler(arguments...); };
    guard.run(std::cref(call)); // held by reference: no copy of the call on the heap
}

template <typename Handler, typename... Arguments>
requires(!std::is_invocable_v<const Handler&, Arguments...>) void runGuarded(CommandGuard& guard,
                                                                             const Handler& handler,
                                                                             Arguments...) {
    guard.run([&] { handler(); });
}

} // namespace detail

// Connects `signal` of `sender` to `handler`, run through `guard`.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(CommandGuard& guard, const Sender* sender, Signal signal,
                                       const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [&guard, handler](auto... arguments) -> void {
        detail::runGuarded(guard, handler, arguments...);
    });
}

} // namespace kvo::ui
