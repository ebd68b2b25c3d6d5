#include "commands/CommandRegistry.h"

#include <QAction>
#include <QWidget>

namespace kvo::ui {

void CommandRegistry::addActions(CommandOwner owner, QWidget& window) {
    for (const CommandInfo& info : commandTable()) {
        if (info.owner != owner) continue;
        auto* action = new QAction(QString::fromUtf8(info.caption), &window);
        action->setObjectName(QString::fromLatin1(info.objectName));
        if (info.shown == CommandShown::HiddenButton)
            action->setVisible(false);
        else
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(info.keys)));
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [this, id = info.id] { run(id); });
        actions_[index(info.id)] = action;
    }
}

void CommandRegistry::setBody(Command id, std::function<void()> body) {
    bodies_[index(id)] = std::move(body);
}

void CommandRegistry::run(Command id) {
    if (const auto& body = bodies_[index(id)]) guard_.run(body);
}

} // namespace kvo::ui
