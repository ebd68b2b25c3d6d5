#include "kvo/MapShapes.h"

#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using kvo::CellArea;
using kvo::CellPlace;
using kvo::MapGrid;

namespace {

struct LineCase {
    const char* name;
    CellPlace from, to;
    std::vector<int> cells;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PassesEveryCellBetweenItsEndsWithoutAGap) {
    const LineCase& c = GetParam();
    const std::vector<int> cells = kvo::cellsOnLine(c.from, c.to);
    EXPECT_EQ(cells, c.cells);
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const CellPlace a = CellPlace::of(cells[k - 1]), b = CellPlace::of(cells[k]);
        EXPECT_LE(std::abs(a.row - b.row), 1);
        EXPECT_LE(std::abs(a.column - b.column), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(LineCase{"OneCell", {3, 4}, {3, 4}, {104}},
                    LineCase{"AlongARow", {1, 1}, {1, 5}, {1, 2, 3, 4, 5}},
                    LineCase{"Backwards", {1, 5}, {1, 3}, {5, 4, 3}},
                    LineCase{"DownAColumn", {1, 50}, {4, 50}, {50, 100, 150, 200}},
                    LineCase{"Diagonal", {1, 1}, {3, 3}, {1, 52, 103}},
                    LineCase{"Shallow", {1, 1}, {2, 5}, {1, 2, 53, 54, 55}},
                    LineCase{"Steep", {1, 1}, {5, 2}, {1, 51, 102, 152, 202}},
                    // A drag that left the map: only the cells on it, in order.
                    LineCase{"FromBeyondTheLeftEdge", {2, -1}, {2, 2}, {51, 52}},
                    LineCase{"OutOfTheBottom", {9, 50}, {12, 50}, {450, 500}},
                    LineCase{"NeverOnTheMap", {0, 1}, {0, 9}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CellArea, SpansTwoCornersInAnyOrderBroughtOntoTheMap) {
    EXPECT_EQ(CellArea::spanning({4, 9}, {2, 3}), (CellArea{2, 3, 4, 9}));
    EXPECT_EQ(CellArea::spanning({-3, 48}, {12, 70}), (CellArea{1, 48, 10, 50}));
    EXPECT_EQ(CellArea::spanning({5, 5}, {5, 5}).cells(), std::vector<int>{205});
    EXPECT_EQ(CellArea::spanning({9, 49}, {10, 50}).cells(),
              (std::vector<int>{449, 450, 499, 500}));
    EXPECT_EQ(CellArea::wholeMap().cells(), MapGrid::everyCell());
}

TEST(CellPlace, KnowsTheMapsEdges) {
    EXPECT_EQ(CellPlace::of(51), (CellPlace{2, 1}));
    EXPECT_EQ((CellPlace{2, 1}).cell(), 51);
    EXPECT_FALSE((CellPlace{0, 5}).onMap());
    EXPECT_FALSE((CellPlace{10, 51}).onMap());
    EXPECT_EQ((CellPlace{-2, 99}).clamped(), (CellPlace{1, 50}));
}

// Rows of tile characters from the top-left cell; the rest of the map holds tile 0.
MapGrid mapWithRows(const std::vector<std::string>& rows) {
    MapGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setTile(MapGrid::cellAt(int(r) + 1, int(c) + 1), rows[r][c] - '0');
    return grid;
}

std::vector<int> sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(Region, ReachesTheSameTileThroughEdgesOnlyStartingAtItsCell) {
    const MapGrid grid = mapWithRows({"1121", //
                                      "1211", //
                                      "2111"});
    const std::vector<int> ones = kvo::regionOf(grid, 1);
    EXPECT_EQ(ones.front(), 1);
    EXPECT_EQ(sorted(ones), (std::vector<int>{1, 2, 51})); // 53 and 102 touch them by corners
    EXPECT_EQ(sorted(kvo::regionOf(grid, 52)), std::vector<int>{52});
    EXPECT_EQ(sorted(kvo::regionOf(grid, 4)), (std::vector<int>{4, 53, 54, 102, 103, 104}));
    // Tile 0 fills the rest of the map around the corner piece.
    EXPECT_EQ(kvo::regionOf(grid, 500).size(), std::size_t(MapGrid::kCells - 12));
    EXPECT_EQ(sorted(kvo::regionOf(MapGrid(), 250)), MapGrid::everyCell());
}

} // namespace
