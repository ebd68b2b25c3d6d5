#include "kvo/MapLines.h"
#include "TempFolder.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

MapGrid paintedWith(int tool, std::initializer_list<std::pair<int, int>> cells = {}) {
    MapGrid grid;
    for (int cell = 1; cell <= MapGrid::kCells; ++cell)
        grid.setTile(cell, tool);
    for (const auto& [cell, other] : cells)
        grid.setTile(cell, other);
    return grid;
}

} // namespace

TEST(MapLines, TenLinesOfFiftyInCellOrder) {
    const std::string lines = mapLines(paintedWith(1, {{1, 10}, {50, 16}, {51, 0}, {500, 9}}));
    ASSERT_EQ(lines.size(), 510u);
    EXPECT_EQ(lines.substr(0, 51), "A" + std::string(48, '1') + "G\n");
    EXPECT_EQ(lines.substr(51, 2), "01");
    EXPECT_EQ(lines.substr(459), std::string(49, '1') + "9\n");
}

TEST(MapLines, DifferingCellsInOrderWithBothCharacters) {
    const MapGrid before = paintedWith(1);
    const auto differences = differingCells(before, paintedWith(1, {{117, 11}, {3, 0}, {500, 16}}));
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(differences[0].cell, 3);
    EXPECT_EQ(differences[1].cell, 117);
    EXPECT_EQ(differences[1].before, '1');
    EXPECT_EQ(differences[1].after, 'B');
    EXPECT_EQ(differences[2].cell, 500);
    EXPECT_TRUE(differingCells(before, before).empty());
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
    std::string touched;
    for (int row = 0; row < 10; ++row)
        touched += std::string(50, 'C') + "*\r\n";
    MapGrid grid;
    readMapFile(grid,
                folder.write("m.txt", touched + "\x1a"
                                                "junk"),
                MapReading::DropLineBreaks);
    EXPECT_EQ(mapFileText(grid), mapFileText(paintedWith(12)));
}
