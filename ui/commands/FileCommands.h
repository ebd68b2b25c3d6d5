#pragma once
// The file commands of the main window: Novo, Abrir, Salvar, Salvar como, Sair and the close
// request's question, and the steps of opening a map file that Abrir shares with reopening a
// recent file and with a map named on the command line. Paths are kept as the file system names
// them; Qt sees them only through the conversions of FilePaths.h.

#include "document/CurrentFile.h"

#include "kvo/MapFormat.h"

#include <optional>
#include <string>

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installFileCommands(EditorSession& session, MainWindow& mainWindow);

// What opening a file reads into the map: the whole file as a map file, or what a format other
// than the map file's read from it (MapFormats), named `format`: map `map` of its maps alone,
// or all of them side by side (JoinedMapPlace::kWholeLevel).
struct MapToOpen {
    std::optional<kvo::MapRead> read;
    std::string format;
    int map = JoinedMapPlace::kWholeLevel;
};

// What opening the regular file `path` reads, in the map format its content tells (the editor's
// MapFormats). A joined map of 2 ... 10 maps first asks whether to open the whole level or
// which of its maps, and gives nothing when the user cancels; a wider Tiled map opens as a
// whole level. A plain map file (any file no other format recognises), one that cannot be read
// too, is read whole, so that its reading fails at its usual step. A file that a format
// recognises but refuses throws its refusal, before anything changes.
std::optional<MapToOpen> chooseMapToOpen(EditorSession& session, const std::string& path);

// Abrir's steps after its dialog: a path that names no regular file (a missing file, a folder,
// a pipe, a device, or an empty path) shows the no-file message; otherwise, once the map to
// open is chosen (chooseMapToOpen; a cancel ends here), `path` goes to the front of the recent
// files list and is opened (openMapFile).
// The program runs it too for a map named on its command line.
void openNamedMap(EditorSession& session, const std::string& path);

// Makes `path` the current file and reads `source` from it into the map, which is not reset
// first: the map counted as saved, the current file (its format, the maps of a file of several,
// its row ends and, where Salvar writes it whole, its text) set, so that Salvar writes there and
// the caption names it; then the map view is redrawn. A read error redraws the view too, so the
// screen shows what Salvar would write, and passes on.
void openMapFile(EditorSession& session, const std::string& path, const MapToOpen& source = {});

} // namespace kvo::ui
