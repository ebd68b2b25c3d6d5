#include "commands/FileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "JoinedMapChooser.h"
#include "MainWindow.h"
#include "commands/UnsavedChangesGuard.h"

#include "kvo/FileSystem.h"
#include "kvo/MapFile.h"

#include <QAction>

namespace kvo::ui {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// `path` becomes the file Salvar writes to, as a whole or, with `joinedMap`, in that map's place.
void setCurrentFile(FileNames& files, const std::string& path,
                    std::optional<JoinedMapPlace> joinedMap = std::nullopt) {
    files.currentFileName = path;
    files.joinedMap = joinedMap;
}

// The caption names the current file, and which map of how many for a joined map file.
void showCurrentFile(MainWindow& mainWindow, const FileNames& files) {
    QString caption = text("Map Editor   Arquivo atual: ") + shownPath(files.currentFileName);
    if (files.joinedMap)
        caption +=
            QStringLiteral(" (mapa %1 de %2)").arg(files.joinedMap->map).arg(files.joinedMap->maps);
    mainWindow.setWindowTitle(caption);
}

// Writes the map to the current file, into its place when that is a joined map file, and says
// so; the map then counts as saved. A failed write marks the map modified: the edits are not
// on disk, so leaving must still ask before they are lost.
void writeMap(EditorSession& session) {
    const FileNames& files = session.files();
    try {
        if (files.joinedMap)
            kvo::writeMapIntoJoinedFile(session.grid(), files.currentFileName, files.joinedMap->map,
                                        files.joinedMap->maps, session.lockWait());
        else
            kvo::writeMapFile(session.grid(), files.currentFileName, session.lockWait());
    } catch (...) {
        session.document().markUnsaved();
        throw;
    }
    session.document().markSaved();
    session.prompts().showMessage(text("O arquivo foi gravado com sucesso..."));
}

void openMap(EditorSession& session, MainWindow& mainWindow) {
    FileDialog& dialog = mainWindow.openDialog();
    dialog.filter = QString::fromStdString(session.mapFormats().openFilter());
    const bool chosen = session.prompts().runFileDialog(dialog);
    openNamedMap(session, mainWindow, chosen ? fileSystemPath(dialog.fileName) : std::string());
}

void saveMapAs(EditorSession& session, MainWindow& mainWindow) {
    session.prompts().showMessage(text("I M P O R T A N T E . . .\rSe você escolher um arquivo "
                                       "existente, os dados deste arquivo serão apagados..."));
    FileDialog& dialog = mainWindow.saveDialog();
    dialog.filter = QString::fromStdString(session.mapFormats().saveFilter());
    if (!session.prompts().runFileDialog(dialog) || dialog.fileName.isEmpty()) {
        session.prompts().showMessage(
            text("Nenhum nome foi digitado, ou nenhum arquivo foi escolhido..."));
        return;
    }
    const std::string path = fileSystemPath(dialog.fileName);
    FileNames& files = session.files();
    setCurrentFile(files, path);
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, files);
    writeMap(session);
    files.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
}

// An empty map with no file, as at start-up; the unsaved-changes question comes first.
void newMap(EditorSession& session, MainWindow& mainWindow) {
    if (!mayDiscardChanges(session, DiscardAction::NewMap)) return;
    session.document().clear();
    FileNames& files = session.files();
    setCurrentFile(files, {});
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
    writeMap(session);
}

std::optional<JoinedMapPlace> placeOf(const MapToOpen& source) {
    if (!source.joined) return std::nullopt;
    return JoinedMapPlace{source.map, source.joined->maps()};
}

} // namespace

void openNamedMap(EditorSession& session, MainWindow& mainWindow, const std::string& path) {
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(text("Nenhum nome foi digitado,\rnenhum arquivo foi "
                                           "escolhido,\rou arquivo inválido..."));
        return;
    }
    const std::optional<MapToOpen> source = chooseMapToOpen(session, path);
    if (!source) return;
    FileNames& files = session.files();
    files.openCandidate = path;
    session.commands().run(Command::PushRecentFile);
    files.captionFileName = path;
    openMapFile(session, mainWindow, path, *source);
}

std::optional<MapToOpen> chooseMapToOpen(EditorSession& session, const std::string& path) {
    const kvo::MapFormats& formats = session.mapFormats();
    std::optional<kvo::JoinedMap> joined;
    try {
        const kvo::FileStart start = kvo::MapFormats::start(path);
        const kvo::MapFormat& format = formats.recognise(start.bytes);
        if (&format != &formats.fallback()) joined = format.read(start).map;
    } catch (const kvo::EditorError&) {
        // Not told apart: the map file's own reading reports why at its step.
    }
    if (!joined) return MapToOpen{};
    if (joined->maps() == 1) return MapToOpen{std::move(joined), 1};
    const std::optional<int> map =
        session.prompts().chooseJoinedMap(joinedMapChoice(path, *joined, session.tilePalette()));
    if (!map) return std::nullopt;
    return MapToOpen{std::move(joined), *map};
}

void openMapFile(EditorSession& session, MainWindow& mainWindow, const std::string& path,
                 const MapToOpen& source) {
    FileNames& files = session.files();
    setCurrentFile(files, path, placeOf(source));
    mainWindow.menu().save->setEnabled(true);
    showCurrentFile(mainWindow, files);
    try {
        if (source.joined)
            session.document().readMapOf(*source.joined, source.map);
        else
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
