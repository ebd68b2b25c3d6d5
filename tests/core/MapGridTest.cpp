#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using kvo::MapGrid;

TEST(MapGrid, StartsAsTheEditorAfterStartUp) {
    MapGrid grid;
    for (int slot = 1; slot <= MapGrid::kSlots; ++slot) {
        ASSERT_EQ(grid.cellChars()[slot], '0');
        ASSERT_EQ(grid.cellCodes()[slot], 0);
    }
}

TEST(MapGrid, SettingATileStoresBothAndTouchesNoOtherSlot) {
    MapGrid grid;
    grid.setTile(500, 16);
    EXPECT_EQ(grid.cellChars()[500], 'G');
    EXPECT_EQ(grid.cellCodes()[500], 16);
    EXPECT_EQ(grid.tileAt(500), 16);
    EXPECT_EQ(grid.cellChars()[499], '0');
    EXPECT_EQ(grid.cellChars()[501], '0');
}

TEST(MapGrid, CellNumbersOutsideTheMapAndIndicesWithoutAKindAreRefused) {
    MapGrid grid;
    for (int cell : {0, -1, 501, 550, 551})
        EXPECT_THROW(grid.setTile(cell, 1), std::out_of_range) << cell;
    EXPECT_THROW(grid.setTile(1, 17), std::out_of_range);
    EXPECT_THROW(grid.setTile(1, -1), std::out_of_range);
    EXPECT_EQ(grid.cellChars()[1], '0');
    EXPECT_EQ(grid.cellCodes()[1], 0);
    EXPECT_THROW((void)grid.cellChars()[0], std::out_of_range);
    EXPECT_THROW((void)grid.cellCodes()[551], std::out_of_range);
    EXPECT_THROW(grid.storeReadTile(551, '1', 1), std::out_of_range);
}

TEST(MapGrid, RowsAndColumnsNumberCellsRowByRow) {
    EXPECT_EQ(MapGrid::rowOf(50), 1);
    EXPECT_EQ(MapGrid::columnOf(50), 50);
    EXPECT_EQ(MapGrid::rowOf(51), 2);
    EXPECT_EQ(MapGrid::columnOf(51), 1);
    EXPECT_EQ(MapGrid::cellAt(10, 50), 500);
}

TEST(MapGrid, ResetTouchesOnlyTheCharactersOfEverySlot) {
    MapGrid grid;
    grid.setTile(1, 13);
    grid.storeReadTile(550, 'B', 11);
    grid.resetMap();
    for (int slot = 1; slot <= MapGrid::kSlots; ++slot)
        ASSERT_EQ(grid.cellChars()[slot], '0');
    EXPECT_EQ(grid.cellCodes()[1], 13);
    EXPECT_EQ(grid.cellCodes()[550], 11);
}
