#pragma once
// The map text file: 10 rows of 50 tile characters, each row followed by '*', 510 bytes.

#include <string>

namespace kvo {

class MapGrid;

inline constexpr int kMapFileSize = 510;

// The 510 bytes the writer puts into a file for cells 1 ... 500 of `grid`.
std::string mapFileText(const MapGrid& grid);

// Reads `path` into `grid` from cell 1 on, without resetting it first. '*' is skipped wherever
// it stands; a character is converted before it is stored, so a ConversionError leaves both
// stores untouched at the failing position. Reading stops after the 550th tile character.
void readMapFile(MapGrid& grid, const std::string& path);

// Writes cells 1 ... 500 of `grid` to `path`, replacing the file atomically (see AtomicFile.h).
void writeMapFile(const MapGrid& grid, const std::string& path);

} // namespace kvo
