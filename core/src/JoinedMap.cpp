#include "kvo/JoinedMap.h"

#include "kvo/AtomicFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TextFile.h"
#include "kvo/TileCatalogue.h"

#include <cstdio>

namespace kvo {

namespace {

constexpr int kMostMaps = 10;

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
        if (length == 0 || length % MapGrid::kColumns != 0 ||
            length > std::size_t{kMostMaps} * MapGrid::kColumns)
            refuse(row, column, ends + "a joined map's rows hold 50, 100, ... 500 tiles");
        map.maps = static_cast<int>(length) / MapGrid::kColumns;
    } else if (length != map.rows[0].size()) {
        refuse(row, column, ends + "row 1 holds " + std::to_string(map.rows[0].size()));
    }
}

JoinedMap readJoinedRows(const std::string& path, Openable openable) {
    TextFileReader file(path, openable);
    JoinedMap map;
    int row = 1;
    while (!file.atEnd()) {
        if (row > JoinedMap::kRows) refuse(row, 1, "a joined map ends after its tenth row");
        std::vector<int>& tiles = map.rows[static_cast<std::size_t>(row - 1)];
        const int column = static_cast<int>(tiles.size()) + 1;
        const char c = file.readChar();
        const bool lineBreak = c == '\r' && !file.atEnd() && file.readChar() == '\n';
        if (c == '*' || lineBreak) {
            checkRowLength(map, row);
            ++row;
            continue;
        }
        // A row is refused as soon as it outgrows every joined map, not at its end: a long
        // file without row ends would otherwise be held in memory whole.
        if (tiles.size() == std::size_t{kMostMaps} * MapGrid::kColumns)
            refuse(
                row, column,
                "the row goes on past 500 tiles; a joined map's rows hold 50, 100, ... 500 tiles");
        try {
            tiles.push_back(tileIndexOfCharacter(c));
        } catch (const ConversionError&) {
            refuse(row, column, shown(c) + " is not a tile character");
        }
    }
    file.close();
    if (row <= JoinedMap::kRows)
        refuse(row, static_cast<int>(map.rows[static_cast<std::size_t>(row - 1)].size()) + 1,
               "the file ends; a joined map holds ten rows, each followed by '*' or a line break");
    return map;
}

} // namespace

JoinedMap readJoinedMap(const std::string& path, Openable openable) {
    JoinedMap map;
    readReportingInterruptedSave(path, [&] { map = readJoinedRows(path, openable); });
    return map;
}

} // namespace kvo
