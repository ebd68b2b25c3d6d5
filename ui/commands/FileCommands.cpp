#include "commands/FileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "JoinedMapChooser.h"
#include "MainWindow.h"
#include "commands/MapFileWriting.h"
#include "commands/UnsavedChangesGuard.h"
#include "prompts/Prompts.h"

#include "kvo/FileSystem.h"
#include "kvo/MapFormats.h"

#include <functional>

namespace kvo::ui {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Writes the map to the current file with `write` and says so; the map then counts as saved. A
// failed write marks the map modified: the edits are not on disk, so leaving must still ask
// before they are lost.
void writeMap(EditorSession& session, const std::function<void()>& write) {
    MapDocument& document = session.document();
    try {
        write();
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
    writeMap(session, [&] { writeToNewFile(session, path, dialog); });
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
    writeMap(session, [&] { writeIntoCurrentFile(session); });
}

// With unsaved changes the close asks first and, on Yes, stores the recent files list; No, a
// box closed without an answer or an error while storing keeps the window open.
bool mayClose(EditorSession& session) {
    if (!session.document().isModified()) return true;
    if (!mayDiscardChanges(session, DiscardAction::CloseProgram)) return false;
    session.commands().run(Command::StoreRecentFiles);
    return true;
}

// The file `path` as the current file of what `source` reads from it.
CurrentFile currentFileOf(const std::string& path, const MapToOpen& source) {
    CurrentFile file{.path = path};
    if (!source.read) return file;
    const kvo::JoinedMap& map = source.read->map;
    file.format = source.format;
    file.rowEnds = map.rowEnds;
    // Only a file of more than one map has a place for the map in it: a format read as one map
    // is the map itself.
    if (map.maps() > 1) file.joinedMap = JoinedMapPlace{source.map, map.maps()};
    if (source.map == JoinedMapPlace::kWholeLevel) file.text = source.read->text;
    return file;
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
    MapToOpen source;
    const kvo::MapFormat* format = nullptr;
    try {
        const kvo::FileStart start = kvo::MapFormats::start(path);
        format = &formats.recognise(start.bytes);
        if (format == &formats.fallback()) return source;
        source.read = format->read(start);
    } catch (const kvo::EditorError&) {
        // Not told apart: the map file's own reading reports why at its step.
        return MapToOpen{};
    }
    source.format = format->name();
    if (source.read->map.maps() == 1 || !format->offersMapsAlone()) return source;
    const std::optional<int> map = session.prompts().chooseJoinedMap(
        joinedMapChoice(path, source.read->map, session.palette().palette()));
    if (!map) return std::nullopt;
    static_assert(Prompts::kWholeLevel == JoinedMapPlace::kWholeLevel);
    source.map = *map;
    return source;
}

void openMapFile(EditorSession& session, const std::string& path, const MapToOpen& source) {
    MapDocument& document = session.document();
    document.setCurrentFile(currentFileOf(path, source));
    try {
        if (!source.read)
            document.read(path);
        else if (source.map == JoinedMapPlace::kWholeLevel)
            document.readWhole(source.read->map);
        else
            document.readMapOf(source.read->map, source.map);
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
