#include "kvo/MapFile.h"
#include "MapWidths.h"
#include "PaintedMaps.h"
#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

// The map "before": every slot holds tile 5, so untouched slots are easy to see.
MapGrid previousMap(MapSize size = kPlainMapSize) {
    MapGrid grid(size);
    for (int slot = 1; slot <= grid.lastSlot(); ++slot)
        grid.storeReadTile(slot, '5', 5);
    return grid;
}

std::string repeated(const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

std::string writtenLayout(char tile) { return repeated(std::string(50, tile) + "*", 10); }

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string stored; // what slots 1 ... stored.size() hold afterwards; the rest keep tile 5
    std::string error;  // empty: the read succeeds
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class MapFileReading : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(MapFileReading, LeavesBothStoresAsExpected) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    MapGrid grid = previousMap();
    std::string error;
    try {
        readMapFile(grid, folder.write("map.txt", c.bytes));
    } catch (const EditorError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    for (int slot = 1; slot <= 550; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        const char expected = i < c.stored.size() ? c.stored[i] : '5';
        ASSERT_EQ(grid.cellChars()[slot], expected) << "slot " << slot;
        ASSERT_EQ(grid.cellCodes()[slot], tileIndexOfCharacter(expected)) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapFileReading,
    testing::Values(ReadCase{"WrittenLayout", writtenLayout('B'), std::string(500, 'B'), ""},
                    ReadCase{"ShortFile", "1A*G", "1AG", ""}, ReadCase{"EmptyFile", "", "", ""},
                    ReadCase{"RowsOfOtherLengths", "12*345*6", "123456", ""},
                    ReadCase{"NoStarAtAll", std::string(500, '9'), std::string(500, '9'), ""},
                    ReadCase{"ExtraStars", "**1***2*", "12", ""},
                    ReadCase{"PastFiveHundred", repeated("01", 260), repeated("01", 260), ""},
                    ReadCase{"PastFiveHundredFifty", std::string(550, 'C') + "DDDx",
                             std::string(550, 'C'), ""},
                    ReadCase{"EndOfTextByte",
                             "12\x1A"
                             "34",
                             "12", ""},
                    ReadCase{"TrailingLineBreak", writtenLayout('7') + "\r\n",
                             std::string(500, '7'), "'\r' is not a valid integer value"},
                    ReadCase{"LowerCaseLetter", "1a2", "1", "'a' is not a valid integer value"},
                    ReadCase{"Blank", "12 3", "12", "' ' is not a valid integer value"},
                    ReadCase{"ByteAbove7F", "4\xC3\xA9", "4", "'Ã' is not a valid integer value"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(MapFile, AMissingFileChangesNothing) {
    TempFolder folder;
    MapGrid grid = previousMap();
    try {
        readMapFile(grid, folder.file("gone.txt"));
        FAIL() << "read a missing file";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(grid.cellChars()[1], '5');
}

TEST(MapFile, WritesTheFixedLayout) {
    MapGrid grid;
    grid.setTile(1, 1);
    grid.setTile(2, 1);
    grid.setTile(3, 10);
    const std::string text = mapFileText(grid);
    ASSERT_EQ(text.size(), 510u);
    EXPECT_EQ(text.substr(0, 51), "11A" + std::string(47, '0') + "*");
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(text[static_cast<std::size_t>(51 * r + 50)], '*');
    EXPECT_EQ(mapFileText(MapGrid()), writtenLayout('0'));
}

class MapFileWidth : public MapWidthTest {};

TEST_P(MapFileWidth, WritesRowsAsWideAsTheMapEachFollowedByAStar) {
    const MapSize size = GetParam();
    const std::string text = mapFileText(paintedMap(size));
    const std::size_t row = std::size_t(size.columns()) + 1;
    ASSERT_EQ(text.size(), 10 * row);
    for (std::size_t r = 0; r < 10; ++r)
        EXPECT_EQ(text.substr(r * row + row - 1, 1), "*") << "row " << r + 1;
    EXPECT_EQ(text.find('*'), row - 1);
}

TEST_P(MapFileWidth, RoundTripKeepsEveryCellAndTheBytes) {
    TempFolder folder;
    const MapSize size = GetParam();
    MapGrid painted(size);
    for (int cell = 1; cell <= size.cells(); ++cell)
        painted.setTile(cell, (cell * 7) % kTileKindCount);
    const std::string first = folder.file("first.txt");
    writeMapFile(painted, first);
    MapGrid reread(size);
    readMapFile(reread, first);
    for (int cell = 1; cell <= size.cells(); ++cell) {
        ASSERT_EQ(reread.cellChars()[cell], painted.cellChars()[cell]);
        ASSERT_EQ(reread.cellCodes()[cell], painted.cellCodes()[cell]);
    }
    const std::string second = folder.file("second.txt");
    writeMapFile(reread, second);
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// As on a plain map: a short file leaves the rest of the map before, and the tiles past the
// cells fill the spare slots, no further.
TEST_P(MapFileWidth, AShortFileKeepsTheRestAndALongOneStopsAfterTheSpareSlots) {
    TempFolder folder;
    MapGrid grid = previousMap(GetParam());
    readMapFile(grid, folder.write("short.txt", "1A*G"));
    EXPECT_EQ(std::string({grid.cellChars()[1], grid.cellChars()[2], grid.cellChars()[3]}), "1AG");
    EXPECT_EQ(grid.tileAt(4), 5);
    EXPECT_EQ(grid.cellCodes()[grid.lastSlot()], 5);
    readMapFile(grid,
                folder.write("long.txt", std::string(std::size_t(grid.lastSlot()), 'C') + "x"));
    EXPECT_EQ(grid.cellCodes()[grid.lastSlot()], 12);
}

KVO_AT_EVERY_MAP_WIDTH(MapFileWidth);
