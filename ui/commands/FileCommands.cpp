#include "commands/FileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "commands/UnsavedChangesGuard.h"

#include "kvo/FileSystem.h"
#include "kvo/MapFile.h"

#include <QAction>

namespace kvo::ui {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

void showCurrentFile(MainWindow& mainWindow, const std::string& path) {
    mainWindow.setWindowTitle(text("Map Editor   Arquivo atual: ") + shownPath(path));
}

// Writes the map and says so. A failed write marks the map modified again: the edits are not
// on disk, so leaving must still ask before they are lost.
void writeMap(EditorSession& session, const std::string& path) {
    try {
        kvo::writeMapFile(session.grid(), path);
    } catch (...) {
        session.grid().setMapModified(true);
        throw;
    }
    session.prompts().showMessage(text("O arquivo foi gravado com sucesso..."));
}

void openMap(EditorSession& session, MainWindow& mainWindow) {
    FileDialog& dialog = mainWindow.openDialog();
    const bool chosen = session.prompts().runFileDialog(dialog);
    openNamedMap(session, mainWindow, chosen ? fileSystemPath(dialog.fileName) : std::string());
}

void saveMapAs(EditorSession& session, MainWindow& mainWindow) {
    session.prompts().showMessage(text("I M P O R T A N T E . . .\rSe você escolher um arquivo "
                                       "existente, os dados deste arquivo serão apagados..."));
    FileDialog& dialog = mainWindow.saveDialog();
    if (!session.prompts().runFileDialog(dialog) || dialog.fileName.isEmpty()) {
        session.prompts().showMessage(
            text("Nenhum nome foi digitado, ou nenhum arquivo foi escolhido..."));
        return;
    }
    const std::string path = fileSystemPath(dialog.fileName);
    kvo::MapDocument& document = session.document();
    session.grid().setMapModified(false);
    document.currentFileName = path;
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, path);
    writeMap(session, path);
    document.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
}

void saveMap(EditorSession& session, MainWindow& mainWindow) {
    const std::string& path = session.document().currentFileName;
    if (!kvo::fileExists(path)) {
        session.prompts().showMessage(text("O arquivo: ") + shownPath(path) +
                                      text(" não foi encontrado..."));
        mainWindow.menu().save->setEnabled(false);
        return;
    }
    session.grid().setMapModified(false);
    writeMap(session, path);
}

} // namespace

void openNamedMap(EditorSession& session, MainWindow& mainWindow, const std::string& path) {
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(text("Nenhum nome foi digitado,\rnenhum arquivo foi "
                                           "escolhido,\rou arquivo inválido..."));
        return;
    }
    kvo::MapDocument& document = session.document();
    document.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
    document.captionFileName = path;
    openMapFile(session, mainWindow, path);
}

void openMapFile(EditorSession& session, MainWindow& mainWindow, const std::string& path) {
    session.document().currentFileName = path;
    session.grid().setMapModified(false);
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, path);
    try {
        kvo::readMapFile(session.grid(), path);
    } catch (...) {
        session.commands().run(Command::RedrawMap);
        throw;
    }
    session.commands().run(Command::RedrawMap);
}

void installFileCommands(EditorSession& session, MainWindow& mainWindow) {
    CommandRegistry& commands = session.commands();
    commands.setBody(Command::OpenMap, [&] { openMap(session, mainWindow); });
    commands.setBody(Command::SaveMapAs, [&] { saveMapAs(session, mainWindow); });
    const MainMenu& menu = mainWindow.menu();
    connectGuarded(session.guard(), menu.open, &QAction::triggered, &mainWindow, [&] {
        if (mayDiscardChanges(session, DiscardAction::OpenAnotherMap))
            session.commands().run(Command::OpenMap);
    });
    connectGuarded(session.guard(), menu.save, &QAction::triggered, &mainWindow,
                   [&] { saveMap(session, mainWindow); });
}

} // namespace kvo::ui
