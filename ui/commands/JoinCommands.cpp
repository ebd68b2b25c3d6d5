#include "commands/JoinCommands.h"

#include "EditorSession.h"
#include "JoinerWindow.h"
#include "MainWindow.h"
#include "commands/UnsavedChangesGuard.h"
#include "prompts/Prompts.h"

namespace kvo::ui {
namespace {

// Shown before the joiner opens; each "\r" breaks a line.
const char kReminder[] =
    "L E M B R E T E:\r\r"
    "Você só pode unir arquivos criados atrvés deste editor...\r"
    "Você não poderá incluir na lista de arquivos a serem unidos, um arquivo que seja resultado "
    "de uma soma anterior de arquivos...\r\r"
    "Os arquivos válidos para serem unidos, devem ser formados de uma matriz de:\r"
    "10 linhas X 50 caracteres *\r\r"
    "   *As linhas deste arquivo devem ser separadas por asteriscos, não é permitido o uso de "
    "caracteres especiais como os de \"quebra de linha\" por exemplo...\r\r\r"
    "Você não precisa obrigatóriamente unir 10 arquivos... se você quiser unir um número menor "
    "de arquivos, deixe vazios os demais campos...";

} // namespace

void installJoinCommands(EditorSession& session, MainWindow& mainWindow,
                         std::function<JoinerWindow&()> joiner) {
    CommandRegistry& commands = session.commands();
    commands.define(Command::AskThenJoin, [&session] {
        if (mayDiscardChanges(session, DiscardAction::EnterJoiner))
            session.commands().run(Command::ShowJoiner);
    });
    // The main window is not shown again: leaving the joiner closes it, and the program ends.
    commands.define(Command::ShowJoiner, [&session, &mainWindow, joiner = std::move(joiner)] {
        session.prompts().showMessage(QString::fromUtf8(kReminder));
        session.document().markSaved();
        mainWindow.hide();
        joiner().show();
    });
}

void closeMainWindowOnLeaving(JoinerWindow& joiner, MainWindow& mainWindow) {
    QObject::connect(&joiner, &JoinerWindow::leaveRequested, &mainWindow, &QWidget::close);
}

} // namespace kvo::ui
