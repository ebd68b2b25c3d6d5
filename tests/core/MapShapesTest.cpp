#include "kvo/MapShapes.h"

#include "kvo/MapGrid.h"

#include "MapWidths.h"

#include <gtest/gtest.h>

using kvo::CellArea;
using kvo::CellPlace;
using kvo::MapGrid;
using kvo::MapSize;
constexpr MapSize kPlain = kvo::kPlainMapSize;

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
    const std::vector<int> cells = kvo::cellsOnLine(c.from, c.to, kPlain);
    EXPECT_EQ(cells, c.cells);
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const CellPlace a = CellPlace::of(cells[k - 1], kPlain),
                        b = CellPlace::of(cells[k], kPlain);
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

class ShapesWidth : public MapWidthTest {};

TEST_P(ShapesWidth, AreasSpanTwoCornersInAnyOrderBroughtOntoTheMap) {
    const MapSize size = GetParam();
    const int w = size.columns();
    EXPECT_EQ(CellArea::spanning({4, 9}, {2, 3}, size), (CellArea{2, 3, 4, 9}));
    EXPECT_EQ(CellArea::spanning({-3, w - 2}, {12, w + 20}, size), (CellArea{1, w - 2, 10, w}));
    EXPECT_EQ(CellArea::spanning({5, 5}, {5, 5}, size).cells(size),
              std::vector<int>{size.cellAt(5, 5)});
    EXPECT_EQ(CellArea::spanning({9, w - 1}, {10, w}, size).cells(size),
              (std::vector<int>{9 * w - 1, 9 * w, 10 * w - 1, 10 * w}));
    EXPECT_EQ(CellArea::wholeMap(size).cells(size), size.everyCell());
}

TEST_P(ShapesWidth, PlacesKnowTheMapsEdges) {
    const MapSize size = GetParam();
    const int w = size.columns();
    EXPECT_EQ(CellPlace::of(w + 1, size), (CellPlace{2, 1}));
    EXPECT_EQ((CellPlace{2, 1}).cell(size), w + 1);
    EXPECT_FALSE((CellPlace{0, 5}).onMap(size));
    EXPECT_TRUE((CellPlace{10, w}).onMap(size));
    EXPECT_FALSE((CellPlace{10, w + 1}).onMap(size));
    EXPECT_EQ((CellPlace{-2, w + 49}).clamped(size), (CellPlace{1, w}));
}

TEST_P(ShapesWidth, ALineOffTheRightEdgeKeepsTheCellsOnTheMap) {
    const MapSize size = GetParam();
    const int w = size.columns();
    EXPECT_EQ(kvo::cellsOnLine({10, w - 1}, {10, w + 3}, size),
              (std::vector<int>{size.cells() - 1, size.cells()}));
    EXPECT_EQ(kvo::cellsOnLine({1, w}, {3, w}, size), (std::vector<int>{w, 2 * w, 3 * w}));
}

// Rows of tile characters from the top-left cell; the rest of the map holds tile 0.
MapGrid mapWithRows(const std::vector<std::string>& rows, MapSize size = kPlain) {
    MapGrid grid(size);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setTile(size.cellAt(int(r) + 1, int(c) + 1), rows[r][c] - '0');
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
    EXPECT_EQ(kvo::regionOf(grid, 500).size(), std::size_t(500 - 12));
    EXPECT_EQ(sorted(kvo::regionOf(MapGrid(), 250)), kPlain.everyCell());
}

TEST_P(ShapesWidth, ARegionReachesTheMapsFarEdgeAndStopsThere) {
    const MapSize size = GetParam();
    const MapGrid grid = mapWithRows({"1", "1", "1"}, size);
    EXPECT_EQ(sorted(kvo::regionOf(grid, 1)),
              (std::vector<int>{1, size.cellAt(2, 1), size.cellAt(3, 1)}));
    EXPECT_EQ(kvo::regionOf(grid, size.cells()).size(), std::size_t(size.cells() - 3));
}

KVO_AT_EVERY_MAP_WIDTH(ShapesWidth);

} // namespace
