#pragma once
// A joined map file: ten rows of 50n tiles (n = 1 ... 10), each row followed by "*" or by a line
// break (0x0D 0x0A), as the map joiner writes it from n maps. A map is a joined map of one.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"
#include "kvo/TextFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

class MapGrid;

enum class RowEnding { Star, LineBreak };

struct JoinedMap {
    static constexpr int kRows = 10;
    static constexpr int kMostMaps = 10;
    int maps = 0;                               // n
    std::array<std::vector<int>, kRows> rows{}; // tile indices, 50n in every row
    std::array<RowEnding, kRows> rowEnds{};     // how the file ends each row

    // The tile of cell 1 ... 500 of map 1 ... n; other numbers throw std::out_of_range.
    int tile(int map, int cell) const;
    int& tile(int map, int cell);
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

// The same, read from `path` through the text-file layer: the file's own failures throw
// InOutError, and a file whose save was killed midway InterruptedSaveError, also in place of
// the others.
JoinedMap readJoinedMap(const std::string& path, Openable openable = Openable::RegularFiles);

// A joined map of 2 ... 10 maps, as the editor and the tool tell one apart before they read a
// file as a single map; nothing for any other content.
std::optional<JoinedMap> recogniseJoinedMap(std::string_view bytes);
// The same for the regular file `path`, read as readJoinedMap reads it; its failures throw as
// there.
std::optional<JoinedMap> recogniseJoinedMapFile(const std::string& path);

// "a joined map of 3 maps" ("of 1 map").
std::string joinedMapDescription(int maps);

// The text of the file the joined map was read from, byte for byte.
std::string joinedMapText(const JoinedMap& joined);

// Cells 1 ... 500 of `grid` as a joined map of one, rows ended by "*".
JoinedMap joinedMapOfOne(const MapGrid& grid);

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
