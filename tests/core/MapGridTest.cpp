#include "kvo/MapGrid.h"

#include "MapWidths.h"

#include <gtest/gtest.h>

using kvo::MapGrid;
using kvo::MapSize;

TEST(MapGrid, StartsAsTheEditorAfterStartUp) {
    MapGrid grid;
    EXPECT_EQ(grid.size(), kvo::kPlainMapSize);
    ASSERT_EQ(grid.lastSlot(), 550);
    for (int slot = 1; slot <= 550; ++slot) {
        ASSERT_EQ(grid.cellChars()[slot], '0');
        ASSERT_EQ(grid.cellCodes()[slot], 0);
    }
}

TEST(MapGrid, APlainMapIsTenRowsOfFifty) {
    EXPECT_EQ(kvo::kPlainMapSize.rows(), 10);
    EXPECT_EQ(kvo::kPlainMapSize.columns(), 50);
    EXPECT_EQ(kvo::kPlainMapSize.cells(), 500);
    EXPECT_EQ(MapSize::ofMaps(3), MapSize(150));
    EXPECT_THROW(MapSize(0), std::invalid_argument);
}

class MapGridWidth : public MapWidthTest {};

TEST_P(MapGridWidth, HoldsItsCellsAndFiftySpareSlots) {
    const MapGrid grid(GetParam());
    const int cells = GetParam().cells();
    EXPECT_EQ(cells, 10 * GetParam().columns());
    EXPECT_EQ(grid.lastSlot(), cells + 50);
    EXPECT_EQ(GetParam().everyCell().size(), std::size_t(cells));
    EXPECT_EQ(GetParam().everyCell().back(), cells);
    EXPECT_EQ(grid.cellChars()[grid.lastSlot()], '0');
}

TEST_P(MapGridWidth, SettingATileStoresBothAndTouchesNoOtherSlot) {
    MapGrid grid(GetParam());
    const int last = GetParam().cells();
    grid.setTile(last, 16);
    EXPECT_EQ(grid.cellChars()[last], 'G');
    EXPECT_EQ(grid.cellCodes()[last], 16);
    EXPECT_EQ(grid.tileAt(last), 16);
    EXPECT_EQ(grid.cellChars()[last - 1], '0');
    EXPECT_EQ(grid.cellChars()[last + 1], '0');
}

TEST_P(MapGridWidth, CellNumbersOutsideTheMapAndIndicesWithoutAKindAreRefused) {
    MapGrid grid(GetParam());
    const int last = GetParam().cells();
    for (int cell : {0, -1, last + 1, last + 50, last + 51})
        EXPECT_THROW(grid.setTile(cell, 1), std::out_of_range) << cell;
    EXPECT_THROW(grid.setTile(1, 17), std::out_of_range);
    EXPECT_THROW(grid.setTile(1, -1), std::out_of_range);
    EXPECT_EQ(grid.cellChars()[1], '0');
    EXPECT_EQ(grid.cellCodes()[1], 0);
    EXPECT_THROW((void)grid.cellChars()[0], std::out_of_range);
    EXPECT_THROW((void)grid.cellCodes()[last + 51], std::out_of_range);
    EXPECT_THROW(grid.storeReadTile(last + 51, '1', 1), std::out_of_range);
}

TEST_P(MapGridWidth, RowsAndColumnsNumberCellsRowByRow) {
    const MapSize size = GetParam();
    const int width = size.columns();
    EXPECT_EQ(size.rowOf(width), 1);
    EXPECT_EQ(size.columnOf(width), width);
    EXPECT_EQ(size.rowOf(width + 1), 2);
    EXPECT_EQ(size.columnOf(width + 1), 1);
    EXPECT_EQ(size.cellAt(10, width), size.cells());
    EXPECT_TRUE(size.holds(10, width));
    EXPECT_FALSE(size.holds(10, width + 1));
    EXPECT_FALSE(size.holds(11, 1));
    EXPECT_FALSE(size.holds(0, 1));
}

TEST_P(MapGridWidth, ResetTouchesOnlyTheCharactersOfEverySlot) {
    MapGrid grid(GetParam());
    grid.setTile(1, 13);
    grid.storeReadTile(grid.lastSlot(), 'B', 11);
    grid.resetMap();
    for (int slot = 1; slot <= grid.lastSlot(); ++slot)
        ASSERT_EQ(grid.cellChars()[slot], '0');
    EXPECT_EQ(grid.cellCodes()[1], 13);
    EXPECT_EQ(grid.cellCodes()[grid.lastSlot()], 11);
}

KVO_AT_EVERY_MAP_WIDTH(MapGridWidth);

// As `kvo-map diff` names them: the map of 50 columns that holds the cell, and its place there.
TEST(MapGrid, CellsOfAWideMapAreNamedByTheirMap) {
    EXPECT_EQ(kvo::kPlainMapSize.cellName(117), "row 3, column 17 (cell 117)");
    const MapSize two = MapSize::ofMaps(2);
    EXPECT_EQ(two.cellName(1), "map 1, row 1, column 1 (cell 1)");
    EXPECT_EQ(two.cellName(two.cellAt(3, 67)), "map 2, row 3, column 17 (cell 117)");
    const MapSize widest(500);
    EXPECT_EQ(widest.cellName(widest.cells()), "map 10, row 10, column 50 (cell 500)");
}
