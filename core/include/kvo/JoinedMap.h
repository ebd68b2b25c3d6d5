#pragma once
// A joined map file: ten rows of 50n tiles (n = 1 ... 10), each row followed by "*" or by a line
// break (0x0D 0x0A), as the map joiner writes it from n maps. A map is a joined map of one.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"
#include "kvo/MapGrid.h"
#include "kvo/TextFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

enum class RowEnding { Star, LineBreak };

// The n maps side by side as one map of 50n x 10 tiles, and how the file ends each row.
struct JoinedMap {
    static constexpr int kMostMaps = 10;
    MapGrid tiles;
    std::array<RowEnding, MapSize::kRows> rowEnds{};

    // n, the maps that the tiles' width holds.
    int maps() const { return tiles.size().columns() / MapSize::kMapColumns; }
    // The tile of cell 1 ... 500 of map 1 ... n; other numbers throw std::out_of_range.
    int tile(int map, int cell) const;
    void setTile(int map, int cell, int tile);
};

// A joined map file that does not hold ten rows of 50n tiles; the text names the row and the
// column (both from 1) where it went wrong.
class JoinedMapError : public EditorError {
public:
    using EditorError::EditorError;
};

// The joined map that a file's bytes, held in memory, make up: read as a text file reads them,
// a byte 0x1A ends the text. Any other content throws JoinedMapError.
JoinedMap joinedMapOfText(std::string_view bytes);

// A joined map of 2 ... 10 maps, as the editor and the tool tell one apart before they read a
// file as a single map; nothing for any other content.
std::optional<JoinedMap> recogniseJoinedMap(std::string_view bytes);
// The same for the regular file `path`, read through the text-file layer: the file's own
// failures throw InOutError, and a file whose save was killed midway InterruptedSaveError, also
// in place of the others.
std::optional<JoinedMap> recogniseJoinedMapFile(const std::string& path);

// "a joined map of 3 maps" ("of 1 map").
std::string joinedMapDescription(int maps);

// The text of the file the joined map was read from, byte for byte.
std::string joinedMapText(const JoinedMap& joined);

// Whether a map of `size` is as wide as 1 ... 10 maps side by side: 50n columns.
bool isJoinedMapSize(const MapSize& size);

// The cells of `grid`, a map of 50n columns (n = 1 ... 10), as a joined map of n maps, rows
// ended by `rowEnding`. A cell holding no tile character throws ConversionError; another width
// throws std::invalid_argument.
JoinedMap joinedMapOf(const MapGrid& grid, RowEnding rowEnding = RowEnding::Star);

// Stores map `map` (1 ... n) into cells 1 ... 500 of `grid`, character and index as the map
// reader stores them; slots 501 ... 550 keep theirs. Another map number throws out_of_range.
void readMapOfJoinedMap(MapGrid& grid, const JoinedMap& joined, int map);

// Cells 1 ... 500 of `grid` become map `map` (1 ... n). A cell holding no tile character throws
// ConversionError and changes nothing; another map number throws out_of_range.
void putMapIntoJoinedMap(JoinedMap& joined, int map, const MapGrid& grid);

// Writes cells 1 ... 500 of `grid` into the place of map `map` in the joined map file `path`,
// as the file stands while the save holds it (AtomicFile.h: saves of it by other processes take
// turns, a failure leaves it as it was): the other maps and every row end stay byte for byte,
// what follows a byte 0x1A is dropped. A file that no longer holds a joined map of `maps` maps
// throws JoinedMapError and is left as it is (also one that has become a pipe or a device,
// which the error names); the file's own failures throw InOutError. Another program's lock
// on the file is waited for as `wait` says.
void writeMapIntoJoinedFile(const MapGrid& grid, const std::string& path, int map, int maps,
                            const LockWait& wait = {});

} // namespace kvo
