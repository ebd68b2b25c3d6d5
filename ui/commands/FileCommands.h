#pragma once
// The file commands of the main window: Novo, Abrir, Salvar, Salvar como, and the steps of
// opening a map file that Abrir shares with reopening a recent file. Paths are kept as the file
// system names them; Qt sees them only through the two conversions below.

#include <QString>

#include <string>

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installFileCommands(EditorSession& session, MainWindow& mainWindow);

// Abrir's steps after its dialog: a path that names no regular file (a missing file, a folder,
// a pipe, a device, or an empty path) shows the no-file message; otherwise `path` goes to the
// front of the recent files list and is opened (openMapFile).
// The program runs it too for a map named on its command line.
void openNamedMap(EditorSession& session, MainWindow& mainWindow, const std::string& path);

// Makes `path` the current file and reads it into the map, which is not reset first: Salvar
// enabled, the map counted as saved, the caption naming it; then the map view is redrawn. A
// read error redraws the view too, so the screen shows what Salvar would write, and passes on.
void openMapFile(EditorSession& session, MainWindow& mainWindow, const std::string& path);

} // namespace kvo::ui
