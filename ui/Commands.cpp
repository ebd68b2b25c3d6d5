#include "Commands.h"

#include "prompts/Prompts.h"

#include <QAction>
#include <QWidget>

#include <exception>
#include <stdexcept>

namespace kvo::ui {

void CommandGuard::run(const std::function<void()>& body) {
    if (depth_ > 0) {
        body();
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } outermost(depth_);
    try {
        body();
    } catch (const std::exception& error) {
        prompts_.showError(QString::fromUtf8(error.what()));
    }
}

QAction* CommandSet::add(const QString& name, const QString& caption,
                         std::function<void()> body) {
    auto* action = new QAction(caption, &owner_);
    action->setObjectName(name);
    action->setVisible(false);
    owner_.addAction(action);
    bodies_[name] = std::move(body);
    QObject::connect(action, &QAction::triggered, &owner_, [this, name] { click(name); });
    return action;
}

void CommandSet::click(const QString& name) {
    const auto found = bodies_.find(name);
    if (found == bodies_.end())
        throw std::logic_error("no command named " + name.toStdString());
    if (found->second) guard_.run(found->second);
}

} // namespace kvo::ui
