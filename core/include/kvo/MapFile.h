#pragma once
// The map text file: 10 rows of 50 tile characters, each row followed by '*', 510 bytes. A map
// of another width is written and read the same way, its rows as long as it is wide.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"
#include "kvo/TextFile.h"

#include <string>
#include <string_view>

namespace kvo {

class MapGrid;

inline constexpr int kMapFileSize = 510;

// The conversion error of the map reader, which also knows the slot (1 ... 550 on a map of
// 50 x 10) the character was meant for; its text is the conversion error's own.
class MapCharacterError : public ConversionError {
public:
    MapCharacterError(char offending, int slot) : ConversionError(offending), slot_(slot) {}
    int slot() const noexcept { return slot_; }

private:
    int slot_;
};

// A read that goes on far past any map: a file of "*" without its tiles (an endless stream of
// them from a pipe never ends). "Reading stopped after 64 KiB, far more than a map file holds
// (510 bytes)".
class MapLengthError : public EditorError {
public:
    MapLengthError();
};

// How far the map reader reads before it gives up with a MapLengthError.
inline constexpr int kMapReadLimit = 64 * 1024;

// How the reader takes the file's bytes: as the editor does, or without the bytes of line
// breaks (0x0D, 0x0A) anywhere, for repairing a map that a text editor has touched.
enum class MapReading { Strict, DropLineBreaks };

// The bytes the writer puts into a file for the cells of `grid`: 510 for a map of 50 x 10, each
// row followed by '*'.
std::string mapFileText(const MapGrid& grid);

// Reads `path` into `grid` from cell 1 on, without resetting it first. '*' is skipped wherever
// it stands; a character is converted before it is stored, so a ConversionError leaves both
// stores untouched at the failing position; the error thrown is a MapCharacterError. Reading
// stops once every slot is filled (the 550th tile character on a map of 50 x 10), or with a
// MapLengthError after kMapReadLimit bytes.
// A file whose save was killed midway throws InterruptedSaveError (AtomicFile.h) after the
// read, also in place of its error; the tiles read stay stored.
void readMapFile(MapGrid& grid, const std::string& path, MapReading reading = MapReading::Strict,
                 Openable openable = Openable::RegularFiles);

// Reads a file's bytes held in memory into `grid` as readMapFile reads the file.
void readMapText(MapGrid& grid, std::string_view bytes, MapReading reading = MapReading::Strict);

// Writes the cells of `grid` to `path`, replacing the file atomically (see AtomicFile.h),
// waiting for another program's lock on it as `wait` says.
void writeMapFile(const MapGrid& grid, const std::string& path, const LockWait& wait = {});

} // namespace kvo
