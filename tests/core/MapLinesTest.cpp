#include "kvo/MapLines.h"
#include "JoinedMaps.h"
#include "TempFolder.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

// Map `seed` with the tiles of `cells` (cell, tile index) put into it.
std::string changed(int seed, std::initializer_list<std::pair<int, char>> cells) {
    std::string text = seededMapText(seed);
    for (const auto& [cell, tile] : cells)
        text[static_cast<std::size_t>(cell - 1 + (cell - 1) / 50)] = tile;
    return text;
}

JoinedMap joinedOf(const std::vector<std::string>& maps) {
    return joinedMapOfText(joinedText(maps, "*"));
}

} // namespace

TEST(MapLines, TenLinesOfEveryMapsRowsSideBySide) {
    const std::string map = changed(1, {{1, 'A'}, {50, 'G'}, {51, '0'}, {500, '9'}});
    const std::string lines = mapLines(joinedOf({map}).tiles);
    ASSERT_EQ(lines.size(), 510u);
    EXPECT_EQ(lines.substr(0, 51), map.substr(0, 50) + "\n");
    EXPECT_EQ(lines[49], 'G');
    EXPECT_EQ(lines.substr(459), map.substr(459, 50) + "\n");
    const std::string wide = mapLines(joinedOf({seededMapText(2), seededMapText(3)}).tiles);
    ASSERT_EQ(wide.size(), 1010u);
    EXPECT_EQ(wide.substr(101, 101),
              seededMapText(2).substr(51, 50) + seededMapText(3).substr(51, 50) + "\n");
}

TEST(MapLines, DifferingCellsMapByMapInOrderWithBothCharacters) {
    const std::string a = seededMapText(1), b = seededMapText(5);
    const auto single =
        differingCells(joinedOf({a}).tiles, joinedOf({changed(1, {{117, 'B'}, {3, '0'}})}).tiles);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].cell, 3);
    EXPECT_EQ(single[1].cell, 117);
    EXPECT_EQ(single[1].before, a[118]);
    EXPECT_EQ(single[1].after, 'B');
    const JoinedMap before = joinedOf({a, b});
    const auto joined = differingCells(
        before.tiles, joinedOf({changed(1, {{500, 'G'}}), changed(5, {{1, 'G'}})}).tiles);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(before.tiles.size().cellName(joined[0].cell), "map 1, row 10, column 50 (cell 500)");
    EXPECT_EQ(before.tiles.size().cellName(joined[1].cell), "map 2, row 1, column 1 (cell 1)");
    EXPECT_TRUE(differingCells(before.tiles, joinedOf({a, b}).tiles).empty());
    EXPECT_THROW(differingCells(joinedOf({a}).tiles, before.tiles), std::invalid_argument);
}

TEST(MapFileReading, TheConversionErrorTellsTheSlotItWasMeantFor) {
    TempFolder folder;
    const struct {
        std::string bytes;
        MapReading reading;
        int slot;
        char offending;
    } cases[] = {
        {"12*3a", MapReading::Strict, 4, 'a'},
        {"12\r\n3", MapReading::Strict, 3, '\r'},
        {"12\r\n3\n4x", MapReading::DropLineBreaks, 5, 'x'},
        {std::string(500, '1') + "\r\n", MapReading::Strict, 501, '\r'},
    };
    for (const auto& c : cases) {
        MapGrid grid;
        try {
            readMapFile(grid, folder.write("m.txt", c.bytes), c.reading);
            ADD_FAILURE() << c.bytes;
        } catch (const MapCharacterError& error) {
            EXPECT_EQ(error.slot(), c.slot) << c.bytes;
            EXPECT_EQ(error.offending(), c.offending) << c.bytes;
        }
    }
}

TEST(MapFileReading, DroppingLineBreaksReadsATouchedMapAsTheWrittenOne) {
    TempFolder folder;
    const std::string map = seededMapText(12);
    std::string touched;
    for (std::size_t row = 0; row < 10; ++row)
        touched += map.substr(51 * row, 51) + "\r\n";
    MapGrid grid;
    readMapFile(grid,
                folder.write("m.txt", touched + "\x1a"
                                                "junk"),
                MapReading::DropLineBreaks);
    EXPECT_EQ(mapFileText(grid), map);
}
