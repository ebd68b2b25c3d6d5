#pragma once
// How Salvar and Salvar como write the map: in the format of its file, through the session's
// map formats, only the map's own file where the file holds more.

#include <string>

namespace kvo::ui {

class EditorSession;
struct FileDialog;

// Writes the map into its current file: a map of a joined map file into its place there, any
// other in the file's format, a file that must hold what the editor read still holding it
// (MapSaving.h). The text written is kept for the next Salvar.
void writeIntoCurrentFile(EditorSession& session);

// Makes `path`, chosen in `dialog`, the current file and writes the map there, in the format of
// the file type chosen (MapFormats::forSaving), the level's row ends kept. Of the files a format
// writes beside the map (a Tiled map's tileset and its pictures), those that are there already
// stay as they are: the map refers to them.
void writeToNewFile(EditorSession& session, const std::string& path, const FileDialog& dialog);

} // namespace kvo::ui
