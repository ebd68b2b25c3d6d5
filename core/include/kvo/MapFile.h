#pragma once
// The map text file: 10 rows of 50 tile characters, each row followed by '*', 510 bytes.

#include "kvo/Errors.h"

#include <string>
#include <string_view>

namespace kvo {

class MapGrid;

inline constexpr int kMapFileSize = 510;

// The conversion error of the map reader, which also knows the slot (1 ... 550) the character
// was meant for; its text is the conversion error's own.
class MapCharacterError : public ConversionError {
public:
    MapCharacterError(char offending, int slot) : ConversionError(offending), slot_(slot) {}
    int slot() const noexcept { return slot_; }

private:
    int slot_;
};

// How the reader takes the file's bytes: as the editor does, or without the bytes of line
// breaks (0x0D, 0x0A) anywhere, for repairing a map that a text editor has touched.
enum class MapReading { Strict, DropLineBreaks };

// The 510 bytes the writer puts into a file for cells 1 ... 500 of `grid`.
std::string mapFileText(const MapGrid& grid);

// Reads `path` into `grid` from cell 1 on, without resetting it first. '*' is skipped wherever
// it stands; a character is converted before it is stored, so a ConversionError leaves both
// stores untouched at the failing position; the error thrown is a MapCharacterError. Reading
// stops after the 550th tile character.
void readMapFile(MapGrid& grid, const std::string& path, MapReading reading = MapReading::Strict);

// Reads a file's bytes held in memory into `grid` as readMapFile reads the file.
void readMapText(MapGrid& grid, std::string_view bytes, MapReading reading = MapReading::Strict);

// Writes cells 1 ... 500 of `grid` to `path`, replacing the file atomically (see AtomicFile.h).
void writeMapFile(const MapGrid& grid, const std::string& path);

} // namespace kvo
