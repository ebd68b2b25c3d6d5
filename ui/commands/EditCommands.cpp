#include "commands/EditCommands.h"

#include "EditorSession.h"

#include <QAction>

namespace kvo::ui {
namespace {

// "Desfazer" or "Refazer", followed by the name of the step it would take back or again.
void nameStep(QAction* item, const char* verb, const QString& step) {
    const QString text = QString::fromUtf8(verb);
    item->setText(step.isEmpty() ? text : text + QLatin1Char(' ') + step);
}

void installHistoryCommands(CommandRegistry& commands, QUndoStack& history) {
    commands.setBody(Command::Undo, [&history] { history.undo(); });
    commands.setBody(Command::Redo, [&history] { history.redo(); });
    QAction* undo = commands.action(Command::Undo);
    QAction* redo = commands.action(Command::Redo);
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::undoTextChanged, undo,
                     [undo](const QString& step) { nameStep(undo, "Desfazer", step); });
    QObject::connect(&history, &QUndoStack::redoTextChanged, redo,
                     [redo](const QString& step) { nameStep(redo, "Refazer", step); });
}

} // namespace

void installEditCommands(EditorSession& session) {
    installHistoryCommands(session.commands(), session.document().history());
}

} // namespace kvo::ui
