#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using kvo::MapGrid;

TEST(MapGrid, StartsAsTheEditorAfterStartUp) {
    MapGrid grid;
    for (int slot = 1; slot <= MapGrid::kSlots; ++slot) {
        ASSERT_EQ(grid.cellChars()[slot], '0');
        ASSERT_EQ(grid.cellCodes()[slot], 0);
    }
    EXPECT_EQ(grid.currentTool(), 0);
    EXPECT_EQ(grid.currentToolChar(), '0');
    EXPECT_FALSE(grid.mapModified());
}

TEST(MapGrid, SelectingAToolKeepsItsCharacterAndTouchesNothingElse) {
    MapGrid grid;
    grid.selectTool(11);
    EXPECT_EQ(grid.currentTool(), 11);
    EXPECT_EQ(grid.currentToolChar(), 'B');
    EXPECT_FALSE(grid.mapModified());
    EXPECT_EQ(grid.cellChars()[1], '0');
    EXPECT_THROW(grid.selectTool(17), std::out_of_range);
    EXPECT_EQ(grid.currentTool(), 11);
    EXPECT_EQ(grid.currentToolChar(), 'B');
}

TEST(MapGrid, PaintingStoresBothAndMarksModifiedEvenWithTheSameTile) {
    MapGrid grid;
    grid.paintCell(7); // tool 0 on a cell that already holds 0
    EXPECT_TRUE(grid.mapModified());
    grid.selectTool(16);
    grid.paintCell(500);
    EXPECT_EQ(grid.cellChars()[500], 'G');
    EXPECT_EQ(grid.cellCodes()[500], 16);
    EXPECT_EQ(grid.cellChars()[499], '0');
    EXPECT_EQ(grid.cellChars()[501], '0');
}

TEST(MapGrid, CellNumbersOutsideTheMapAreRefused) {
    MapGrid grid;
    grid.selectTool(1);
    for (int cell : {0, -1, 501, 550, 551})
        EXPECT_THROW(grid.paintCell(cell), std::out_of_range) << cell;
    EXPECT_FALSE(grid.mapModified());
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
    grid.selectTool(13);
    grid.paintCell(1);
    grid.storeReadTile(550, 'B', 11);
    grid.resetMap();
    for (int slot = 1; slot <= MapGrid::kSlots; ++slot)
        ASSERT_EQ(grid.cellChars()[slot], '0');
    EXPECT_EQ(grid.cellCodes()[1], 13);
    EXPECT_EQ(grid.cellCodes()[550], 11);
    EXPECT_EQ(grid.currentTool(), 13);
    EXPECT_EQ(grid.currentToolChar(), 'D');
    EXPECT_TRUE(grid.mapModified());
}
