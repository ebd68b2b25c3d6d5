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

// Writes the map and says so; the map then counts as saved. A failed write marks the map
// modified: the edits are not on disk, so leaving must still ask before they are lost.
void writeMap(EditorSession& session, const std::string& path) {
    try {
        kvo::writeMapFile(session.grid(), path);
    } catch (...) {
        session.document().markUnsaved();
        throw;
    }
    session.document().markSaved();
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
    FileNames& files = session.files();
    files.currentFileName = path;
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, path);
    writeMap(session, path);
    files.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
}

// An empty map with no file, as at start-up; the unsaved-changes question comes first.
void newMap(EditorSession& session, MainWindow& mainWindow) {
    if (!mayDiscardChanges(session, DiscardAction::NewMap)) return;
    session.document().clear();
    FileNames& files = session.files();
    files.currentFileName.clear();
    files.captionFileName.clear();
    mainWindow.menu().save->setEnabled(false);
    mainWindow.showStartCaption();
}

void saveMap(EditorSession& session, MainWindow& mainWindow) {
    const std::string& path = session.files().currentFileName;
    if (!kvo::fileExists(path)) {
        session.prompts().showMessage(text("O arquivo: ") + shownPath(path) +
                                      text(" não foi encontrado..."));
        mainWindow.menu().save->setEnabled(false);
        return;
    }
    writeMap(session, path);
}

} // namespace

void openNamedMap(EditorSession& session, MainWindow& mainWindow, const std::string& path) {
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(text("Nenhum nome foi digitado,\rnenhum arquivo foi "
                                           "escolhido,\rou arquivo inválido..."));
        return;
    }
    FileNames& files = session.files();
    files.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
    files.captionFileName = path;
    openMapFile(session, mainWindow, path);
}

void openMapFile(EditorSession& session, MainWindow& mainWindow, const std::string& path) {
    session.files().currentFileName = path;
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, path);
    try {
        session.document().read(path);
    } catch (...) {
        session.commands().run(Command::RedrawMap);
        throw;
    }
    session.commands().run(Command::RedrawMap);
}

void installFileCommands(EditorSession& session, MainWindow& mainWindow) {
    CommandRegistry& commands = session.commands();
    commands.setBody(Command::NewMap, [&] { newMap(session, mainWindow); });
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
