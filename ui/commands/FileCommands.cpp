#include "commands/FileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "JoinedMapChooser.h"
#include "MainWindow.h"
#include "commands/UnsavedChangesGuard.h"
#include "prompts/Prompts.h"

#include "kvo/FileSystem.h"
#include "kvo/MapFile.h"

namespace kvo::ui {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Writes the map to the current file, into its place when that is a joined map file, and says
// so; the map then counts as saved. A failed write marks the map modified: the edits are not
// on disk, so leaving must still ask before they are lost.
void writeMap(EditorSession& session) {
    MapDocument& document = session.document();
    const CurrentFile& file = document.currentFile();
    try {
        if (file.joinedMap)
            kvo::writeMapIntoJoinedFile(session.grid(), file.path, file.joinedMap->map,
                                        file.joinedMap->maps, session.lockWait());
        else
            kvo::writeMapFile(session.grid(), file.path, session.lockWait());
    } catch (...) {
        document.markUnsaved();
        throw;
    }
    document.markSaved();
    session.prompts().showMessage(text("O arquivo foi gravado com sucesso..."));
}

void openMap(EditorSession& session, MainWindow& mainWindow) {
    FileDialog& dialog = mainWindow.openDialog();
    const bool chosen = session.prompts().runFileDialog(dialog);
    openNamedMap(session, chosen ? fileSystemPath(dialog.fileName) : std::string());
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
    session.document().setCurrentFile({.path = path});
    writeMap(session);
    session.commands().run(Command::PushRecentFile, path);
}

// An empty map with no file, as at start-up; the unsaved-changes question comes first.
void newMap(EditorSession& session) {
    if (!mayDiscardChanges(session, DiscardAction::NewMap)) return;
    session.document().clear();
    session.document().setCurrentFile({});
}

// A file gone since it was opened is not written anew: Salvar goes off until a file is opened or
// saved under a name.
void saveMap(EditorSession& session) {
    MapDocument& document = session.document();
    CurrentFile file = document.currentFile();
    if (!kvo::fileExists(file.path)) {
        session.prompts().showMessage(text("O arquivo: ") + shownPath(file.path) +
                                      text(" não foi encontrado..."));
        file.missing = true;
        document.setCurrentFile(file);
        return;
    }
    writeMap(session);
}

// With unsaved changes the close asks first and, on Yes, stores the recent files list; No, a
// box closed without an answer or an error while storing keeps the window open.
bool mayClose(EditorSession& session) {
    if (!session.document().isModified()) return true;
    if (!mayDiscardChanges(session, DiscardAction::CloseProgram)) return false;
    session.commands().run(Command::StoreRecentFiles);
    return true;
}

// Only a file of more than one map has a place for the map in it: a format read as one map is
// the map itself.
std::optional<JoinedMapPlace> placeOf(const MapToOpen& source) {
    if (!source.joined || source.joined->maps() == 1) return std::nullopt;
    return JoinedMapPlace{source.map, source.joined->maps()};
}

} // namespace

void openNamedMap(EditorSession& session, const std::string& path) {
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(text("Nenhum nome foi digitado,\rnenhum arquivo foi "
                                           "escolhido,\rou arquivo inválido..."));
        return;
    }
    const std::optional<MapToOpen> source = chooseMapToOpen(session, path);
    if (!source) return;
    session.commands().run(Command::PushRecentFile, path);
    openMapFile(session, path, *source);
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
    const std::optional<int> map = session.prompts().chooseJoinedMap(
        joinedMapChoice(path, *joined, session.palette().palette()));
    if (!map) return std::nullopt;
    return MapToOpen{std::move(joined), *map};
}

void openMapFile(EditorSession& session, const std::string& path, const MapToOpen& source) {
    MapDocument& document = session.document();
    document.setCurrentFile({.path = path, .joinedMap = placeOf(source)});
    try {
        if (source.joined)
            document.readMapOf(*source.joined, source.map);
        else
            document.read(path);
    } catch (...) {
        session.commands().run(Command::RedrawMap);
        throw;
    }
    session.commands().run(Command::RedrawMap);
}

void installFileCommands(EditorSession& session, MainWindow& mainWindow) {
    CommandRegistry& commands = session.commands();
    commands.define(Command::NewMap, [&] { newMap(session); });
    commands.define(Command::OpenMap, [&] { openMap(session, mainWindow); });
    commands.define(Command::AskThenOpenMap, [&] {
        if (mayDiscardChanges(session, DiscardAction::OpenAnotherMap))
            session.commands().run(Command::OpenMap);
    });
    commands.define(Command::SaveMapAs, [&] { saveMapAs(session, mainWindow); });
    const MapDocument& document = session.document();
    commands.define(
        Command::SaveMap,
        {.run = [&](const CommandArgument&) { saveMap(session); },
         .enabled = [&](const CommandArgument&) { return document.currentFile().savable(); }});
    commands.refreshWhen(&document, &MapDocument::currentFileChanged, {Command::SaveMap});
    // Not through the guard: the close request asks its question inside the guard itself.
    commands.define(Command::Quit,
                    {.run = [&](const CommandArgument&) { mainWindow.close(); }, .guarded = false});
    mainWindow.setCloseQuery([&session] { return mayClose(session); });
}

} // namespace kvo::ui
