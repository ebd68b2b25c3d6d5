#include "kvo/JoinedMap.h"

#include "kvo/AtomicFile.h"
#include "kvo/FileSystem.h"
#include "kvo/MapGrid.h"
#include "kvo/TextFile.h"
#include "kvo/TileCatalogue.h"

#include "SaveBeside.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace kvo {

namespace {

constexpr std::size_t kMapColumns = MapSize::kMapColumns;
constexpr std::size_t kRows = MapSize::kRows;
constexpr std::size_t kWidestRow = std::size_t{JoinedMap::kMostMaps} * kMapColumns;
// Ten rows of the widest kind, each ended by a line break: no joined map holds more text.
constexpr std::size_t kLongestText = kRows * (kWidestRow + 2);
// What a joined map file may hold in all when a map is written back into it: a byte 0x1A ends
// its text, and whatever follows that is dropped.
constexpr std::size_t kLargestFileRewritten = std::size_t{1} << 20;

[[noreturn]] void refuse(int row, int column, const std::string& what) {
    throw JoinedMapError("row " + std::to_string(row) + ", column " + std::to_string(column) +
                         ": " + what);
}

std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("the byte ") + hex;
}

// The rows of tile characters read so far, each as long as row 1.
using TileRows = std::array<std::string, kRows>;

// Checks the length of the row just ended against row 1's, which sets n.
void checkRowLength(const TileRows& rows, int row) {
    const std::size_t length = rows[static_cast<std::size_t>(row - 1)].size();
    const int column = static_cast<int>(length) + 1;
    const std::string ends = "the row ends after " + std::to_string(length) + " tiles; ";
    if (row == 1) {
        if (length == 0 || length % kMapColumns != 0 || length > kWidestRow)
            refuse(row, column, ends + "a joined map's rows hold 50, 100, ... 500 tiles");
    } else if (length != rows[0].size()) {
        refuse(row, column, ends + "row 1 holds " + std::to_string(rows[0].size()));
    }
}

// The ten rows as one map as wide as they are.
MapGrid gridOfRows(const TileRows& rows) {
    MapGrid grid(MapSize(static_cast<int>(rows[0].size())));
    int cell = 1;
    for (const std::string& row : rows)
        for (const char c : row)
            grid.storeReadTile(cell++, c, tileIndexOfCharacter(c));
    return grid;
}

// Cell `cell` of map `map` in the tiles of `joined`.
int cellOfJoined(const JoinedMap& joined, int map, int cell) {
    if (map < 1 || map > joined.maps() || !kPlainMapSize.holdsCell(cell))
        throw std::out_of_range("the joined map holds no cell " + std::to_string(cell) +
                                " of map " + std::to_string(map));
    return joined.tiles.size().cellAt(kPlainMapSize.rowOf(cell), MapSize::kMapColumns * (map - 1) +
                                                                     kPlainMapSize.columnOf(cell));
}

// The file's text, no more than any joined map holds and one byte beyond, so that a longer
// file is told apart without being read whole; an interrupted save of the file is reported.
std::string joinedTextOfFile(const std::string& path, Openable openable) {
    std::string text;
    readReportingInterruptedSave(path, [&] {
        TextFileReader file(path, openable);
        while (text.size() <= kLongestText && !file.atEnd())
            text += file.readChar();
        file.close();
    });
    return text;
}

// The joined map of `maps` maps that the file a save holds still is; anything else is refused
// before the file is touched.
JoinedMap stillJoinedMap(const EarlierFile& earlier, const std::string& path, int maps) {
    if (earlier.kind() == EarlierFile::Kind::Missing) throw inOutErrorFor(ENOENT, path);
    const std::string shape = joinedMapDescription(maps);
    if (earlier.kind() == EarlierFile::Kind::PipeOrDevice)
        throw JoinedMapError("The file is no longer " + shape + " (it is now " +
                             fileKindAt(detail::finalTarget(path).string()) +
                             "); nothing was written");
    const std::optional<std::string> content = earlier.content(kLargestFileRewritten);
    if (!content)
        throw JoinedMapError("The file is no longer " + shape +
                             " (it has grown far larger than any); nothing was written");
    JoinedMap joined;
    try {
        joined = joinedMapOfText(*content);
    } catch (const JoinedMapError& error) {
        throw JoinedMapError("The file is no longer " + shape + " (" + error.what() +
                             "); nothing was written");
    }
    if (joined.maps() != maps)
        throw JoinedMapError("The file is now " + joinedMapDescription(joined.maps()) +
                             ", no longer " + shape + "; nothing was written");
    return joined;
}

} // namespace

int JoinedMap::tile(int map, int cell) const {
    return tiles.tileAt(cellOfJoined(*this, map, cell));
}

void JoinedMap::setTile(int map, int cell, int tile) {
    tiles.setTile(cellOfJoined(*this, map, cell), tile);
}

JoinedMap joinedMapOfText(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find(kEndOfText));
    TileRows rows;
    JoinedMap map;
    int row = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (row > MapSize::kRows) refuse(row, 1, "a joined map ends after its tenth row");
        std::string& tiles = rows[static_cast<std::size_t>(row - 1)];
        const int column = static_cast<int>(tiles.size()) + 1;
        const char c = text[at++];
        const bool lineBreak = c == '\r' && at < text.size() && text[at] == '\n';
        if (c == '*' || lineBreak) {
            at += lineBreak ? 1 : 0;
            map.rowEnds[static_cast<std::size_t>(row - 1)] =
                lineBreak ? RowEnding::LineBreak : RowEnding::Star;
            checkRowLength(rows, row);
            ++row;
            continue;
        }
        if (tiles.size() == kWidestRow)
            refuse(
                row, column,
                "the row goes on past 500 tiles; a joined map's rows hold 50, 100, ... 500 tiles");
        if (!isTileCharacter(c)) refuse(row, column, shown(c) + " is not a tile character");
        tiles += c;
    }
    if (row <= MapSize::kRows)
        refuse(row, static_cast<int>(rows[static_cast<std::size_t>(row - 1)].size()) + 1,
               "the file ends; a joined map holds ten rows, each followed by '*' or a line break");
    map.tiles = gridOfRows(rows);
    return map;
}

std::optional<JoinedMap> recogniseJoinedMap(std::string_view bytes) {
    try {
        JoinedMap joined = joinedMapOfText(bytes);
        if (joined.maps() > 1) return joined;
    } catch (const JoinedMapError&) {
    }
    return std::nullopt;
}

std::optional<JoinedMap> recogniseJoinedMapFile(const std::string& path) {
    return recogniseJoinedMap(joinedTextOfFile(path, Openable::RegularFiles));
}

std::string joinedMapDescription(int maps) {
    return "a joined map of " + std::to_string(maps) + (maps == 1 ? " map" : " maps");
}

std::string joinedMapText(const JoinedMap& joined) {
    const MapSize& size = joined.tiles.size();
    std::string text;
    for (int cell = 1; cell <= size.cells(); ++cell) {
        text += tileCharacter(joined.tiles.tileAt(cell));
        if (size.columnOf(cell) == size.columns())
            text += joined.rowEnds[static_cast<std::size_t>(size.rowOf(cell) - 1)] ==
                            RowEnding::LineBreak
                        ? "\r\n"
                        : "*";
    }
    return text;
}

bool isJoinedMapSize(const MapSize& size) {
    return size.columns() % MapSize::kMapColumns == 0 &&
           size.columns() <= static_cast<int>(kWidestRow);
}

JoinedMap joinedMapOf(const MapGrid& grid, RowEnding rowEnding) {
    if (!isJoinedMapSize(grid.size()))
        throw std::invalid_argument("a map " + std::to_string(grid.size().columns()) +
                                    " wide is no joined map");
    JoinedMap joined{MapGrid(grid.size()), {}};
    joined.rowEnds.fill(rowEnding);
    for (int cell = 1; cell <= grid.size().cells(); ++cell)
        joined.tiles.setTile(cell, tileIndexOfCharacter(grid.cellChars()[cell]));
    return joined;
}

void readMapOfJoinedMap(MapGrid& grid, const JoinedMap& joined, int map) {
    for (int cell = 1; cell <= kPlainMapSize.cells(); ++cell) {
        const int tile = joined.tile(map, cell);
        grid.storeReadTile(cell, tileCharacter(tile), tile);
    }
}

void putMapIntoJoinedMap(JoinedMap& joined, int map, const MapGrid& grid) {
    JoinedMap changed = joined;
    for (int cell = 1; cell <= kPlainMapSize.cells(); ++cell)
        changed.setTile(map, cell, tileIndexOfCharacter(grid.cellChars()[cell]));
    joined = std::move(changed);
}

void writeMapIntoJoinedFile(const MapGrid& grid, const std::string& path, int map, int maps,
                            const LockWait& wait) {
    updateFileContent(
        path,
        [&](const EarlierFile& earlier) {
            JoinedMap joined = stillJoinedMap(earlier, path, maps);
            putMapIntoJoinedMap(joined, map, grid);
            return joinedMapText(joined);
        },
        wait);
}

} // namespace kvo
