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

constexpr std::size_t kWidestRow = std::size_t{JoinedMap::kMostMaps} * MapGrid::kColumns;
// Ten rows of the widest kind, each ended by a line break: no joined map holds more text.
constexpr std::size_t kLongestText = JoinedMap::kRows * (kWidestRow + 2);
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

// Checks the length of the row just ended against row 1's, which sets n.
void checkRowLength(JoinedMap& map, int row) {
    const std::size_t length = map.rows[static_cast<std::size_t>(row - 1)].size();
    const int column = static_cast<int>(length) + 1;
    const std::string ends = "the row ends after " + std::to_string(length) + " tiles; ";
    if (row == 1) {
        if (length == 0 || length % MapGrid::kColumns != 0 || length > kWidestRow)
            refuse(row, column, ends + "a joined map's rows hold 50, 100, ... 500 tiles");
        map.maps = static_cast<int>(length) / MapGrid::kColumns;
    } else if (length != map.rows[0].size()) {
        refuse(row, column, ends + "row 1 holds " + std::to_string(map.rows[0].size()));
    }
}

// Cell `cell` of map `map` in the rows of `joined`, a JoinedMap const or not.
template <typename Joined>
auto& tileIn(Joined& joined, int map, int cell) {
    if (map < 1 || map > joined.maps || cell < 1 || cell > MapGrid::kCells)
        throw std::out_of_range("the joined map holds no cell " + std::to_string(cell) +
                                " of map " + std::to_string(map));
    return joined.rows[static_cast<std::size_t>(MapGrid::rowOf(cell) - 1)].at(
        static_cast<std::size_t>(MapGrid::kColumns * (map - 1) + MapGrid::columnOf(cell) - 1));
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
    if (joined.maps != maps)
        throw JoinedMapError("The file is now " + joinedMapDescription(joined.maps) +
                             ", no longer " + shape + "; nothing was written");
    return joined;
}

} // namespace

int JoinedMap::tile(int map, int cell) const { return tileIn(*this, map, cell); }

int& JoinedMap::tile(int map, int cell) { return tileIn(*this, map, cell); }

JoinedMap joinedMapOfText(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find(kEndOfText));
    JoinedMap map;
    int row = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (row > JoinedMap::kRows) refuse(row, 1, "a joined map ends after its tenth row");
        std::vector<int>& tiles = map.rows[static_cast<std::size_t>(row - 1)];
        const int column = static_cast<int>(tiles.size()) + 1;
        const char c = text[at++];
        const bool lineBreak = c == '\r' && at < text.size() && text[at] == '\n';
        if (c == '*' || lineBreak) {
            at += lineBreak ? 1 : 0;
            map.rowEnds[static_cast<std::size_t>(row - 1)] =
                lineBreak ? RowEnding::LineBreak : RowEnding::Star;
            checkRowLength(map, row);
            ++row;
            continue;
        }
        if (tiles.size() == kWidestRow)
            refuse(
                row, column,
                "the row goes on past 500 tiles; a joined map's rows hold 50, 100, ... 500 tiles");
        try {
            tiles.push_back(tileIndexOfCharacter(c));
        } catch (const ConversionError&) {
            refuse(row, column, shown(c) + " is not a tile character");
        }
    }
    if (row <= JoinedMap::kRows)
        refuse(row, static_cast<int>(map.rows[static_cast<std::size_t>(row - 1)].size()) + 1,
               "the file ends; a joined map holds ten rows, each followed by '*' or a line break");
    return map;
}

JoinedMap readJoinedMap(const std::string& path, Openable openable) {
    return joinedMapOfText(joinedTextOfFile(path, openable));
}

std::optional<JoinedMap> recogniseJoinedMap(std::string_view bytes) {
    try {
        JoinedMap joined = joinedMapOfText(bytes);
        if (joined.maps > 1) return joined;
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
    std::string text;
    for (std::size_t row = 0; row < JoinedMap::kRows; ++row) {
        for (const int tile : joined.rows[row])
            text += tileCharacter(tile);
        text += joined.rowEnds[row] == RowEnding::LineBreak ? "\r\n" : "*";
    }
    return text;
}

JoinedMap joinedMapOfOne(const MapGrid& grid) {
    JoinedMap joined;
    joined.maps = 1;
    for (std::vector<int>& row : joined.rows)
        row.assign(MapGrid::kColumns, 0);
    putMapIntoJoinedMap(joined, 1, grid);
    return joined;
}

void readMapOfJoinedMap(MapGrid& grid, const JoinedMap& joined, int map) {
    for (int cell = 1; cell <= MapGrid::kCells; ++cell) {
        const int tile = joined.tile(map, cell);
        grid.storeReadTile(cell, tileCharacter(tile), tile);
    }
}

void putMapIntoJoinedMap(JoinedMap& joined, int map, const MapGrid& grid) {
    JoinedMap changed = joined;
    for (int cell = 1; cell <= MapGrid::kCells; ++cell)
        changed.tile(map, cell) = tileIndexOfCharacter(grid.cellChars()[cell]);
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
