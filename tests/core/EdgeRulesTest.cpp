// The edge pieces: the table of shapes painted cell by cell and retiled, erasing, one material
// or another tile painted over another, cells painted together as one by one, and paints that
// keep a map as retiling leaves it.

#include "kvo/EdgeRules.h"

#include "EdgeShapes.h"
#include "MapWidths.h"
#include "kvo/TileCatalogue.h"

#include <gtest/gtest.h>

#include <random>

using namespace kvo;

namespace {

// Maps here are their tile characters, cell n at n - 1, ten rows as long as the map is wide.
CellTileLookup lookupOf(const std::string& cells) {
    return [&cells](int cell) { return tileIndexOfCharacter(cells.at(cell - 1)); };
}

MapSize sizeOf(const std::string& cells) { return MapSize(static_cast<int>(cells.size()) / 10); }

void applyChanges(std::string& cells, const std::vector<CellChange>& changes) {
    for (const CellChange& change : changes)
        cells.at(change.cell - 1) = tileCharacter(change.tile);
}

void paint(std::string& cells, const std::vector<int>& painted, char tile) {
    applyChanges(cells, edgePaintChanges(sizeOf(cells), lookupOf(cells), painted,
                                         tileIndexOfCharacter(tile)));
}

std::string lines(const std::string& cells) { return rowsOf(cells, "\n"); }

std::string retiled(std::string cells) {
    applyChanges(cells, retileChanges(sizeOf(cells), lookupOf(cells)));
    return cells;
}

// The cells of `shape` that are drawn (not '0'), in row order, on a map of `size`.
std::vector<std::pair<int, char>> drawnCells(const EdgeShape& shape, const MapSize& size) {
    std::vector<std::pair<int, char>> cells;
    for (std::size_t r = 0; r < shape.drawn.size(); ++r)
        for (std::size_t c = 0; c < shape.drawn[r].size(); ++c)
            if (shape.drawn[r][c] != '0')
                cells.emplace_back(size.cellAt(shape.top + static_cast<int>(r),
                                               shape.leftOn(size.columns()) + static_cast<int>(c)),
                                   shape.drawn[r][c]);
    return cells;
}

constexpr int cellAt(int row, int column) { return 50 * (row - 1) + column; }

class EdgeRulesWidth : public MapWidthTest {};

} // namespace

TEST_P(EdgeRulesWidth, TheTableOfShapesPaintedCellByCellInEitherOrder) {
    const int columns = GetParam().columns();
    for (const EdgeShape& shape : kEdgeShapes) {
        SCOPED_TRACE(shape.name);
        std::vector<std::pair<int, char>> cells = drawnCells(shape, GetParam());
        for (const bool backwards : {false, true}) {
            if (backwards) std::reverse(cells.begin(), cells.end());
            std::string map(std::size_t(GetParam().cells()), '0');
            for (const auto& [cell, tile] : cells)
                paint(map, {cell}, tile);
            EXPECT_EQ(lines(map), lines(cellsWith(shape, shape.pieces, columns)))
                << "backwards " << backwards;
        }
    }
}

TEST_P(EdgeRulesWidth, TheTableOfShapesThroughRetilingWhichThenHasNothingLeft) {
    const int columns = GetParam().columns();
    for (const EdgeShape& shape : kEdgeShapes) {
        SCOPED_TRACE(shape.name);
        const std::string once = retiled(cellsWith(shape, shape.drawn, columns));
        EXPECT_EQ(lines(once), lines(cellsWith(shape, shape.pieces, columns)));
        EXPECT_TRUE(retileChanges(GetParam(), lookupOf(once)).empty());
    }
}

KVO_AT_EVERY_MAP_WIDTH(EdgeRulesWidth);

TEST(EdgeRules, ErasingAndPaintingOverAnotherTileReChooseTheNeighbours) {
    // Each case paints one cell of a shape that has its pieces.
    const EdgeShape& platform = kEdgeShapes[0]; // rows 4 ... 6, columns 10 ... 14
    const EdgeShape water{"water", 4, 10, {}, {"CCC", "BBB"}};
    const struct {
        const char* name;
        const EdgeShape& shape;
        int cell;
        char tile;
        std::vector<std::string> after;
    } cases[] = {
        {"the platform's middle erased", platform, cellAt(5, 12), '0', {"23334", "56056", "78389"}},
        {"its top-left erased", platform, cellAt(4, 10), '0', {"02334", "21116", "78889"}},
        {"water's top erased", water, cellAt(4, 11), '0', {"C0C", "BCB"}},
        {"water in the platform", platform, cellAt(5, 12), 'B', {"23334", "56C56", "78389"}},
        {"lava on water", water, cellAt(4, 11), 'D', {"CEC", "BCB"}},
        {"a block on water", water, cellAt(4, 11), '5', {"C3C", "BCB"}},
        {"a bonus in the platform", platform, cellAt(5, 12), 'G', {"23334", "56G56", "78389"}},
        {"a spike on water", water, cellAt(4, 11), 'F', {"CFC", "BCB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string map = cellsWith(c.shape, c.shape.pieces);
        paint(map, {c.cell}, c.tile);
        EXPECT_EQ(lines(map), lines(cellsWith(c.shape, c.after)));
    }
}

TEST(EdgeRules, ThePaintedCellsComeFirstThenTheNeighboursThatChange) {
    const EdgeShape& platform = kEdgeShapes[0];
    const std::string map = cellsWith(platform, platform.pieces);
    const MapSize plain = kPlainMapSize;
    const auto changes = [&](const std::vector<int>& cells, int tile) {
        return edgePaintChanges(plain, lookupOf(map), cells, tile);
    };
    // A block piece in place is still an edit of its cell, and nothing else changes.
    EXPECT_EQ(changes({cellAt(4, 10)}, 7), (std::vector<CellChange>{{cellAt(4, 10), 2}}));
    EXPECT_EQ(changes({cellAt(5, 12)}, 0),
              (std::vector<CellChange>{
                  {cellAt(5, 12), 0}, {cellAt(5, 11), 6}, {cellAt(5, 13), 5}, {cellAt(6, 12), 3}}));
    // In the order given, a cell given twice twice; the neighbours after them, in cell order.
    EXPECT_EQ(changes({cellAt(6, 14), cellAt(6, 13), cellAt(6, 14)}, 0),
              (std::vector<CellChange>{{cellAt(6, 14), 0},
                                       {cellAt(6, 13), 0},
                                       {cellAt(6, 14), 0},
                                       {cellAt(5, 13), 8},
                                       {cellAt(5, 14), 9},
                                       {cellAt(6, 12), 9}}));
    // Far from any material a bonus is painted alone.
    EXPECT_EQ(changes({cellAt(1, 1)}, 16), (std::vector<CellChange>{{cellAt(1, 1), 16}}));
    EXPECT_TRUE(changes({}, 1).empty());
    EXPECT_THROW(changes({1, 0}, 1), std::out_of_range);
    EXPECT_THROW(changes({501}, 1), std::out_of_range);
    EXPECT_THROW(changes({1}, 17), std::out_of_range);
}

// Rows 9 and 10 of a map of ground, a pool and a pit, each painted as one rectangle over the
// one before: the ground's edges run along the water and the lava.
TEST(EdgeRules, GroundWithAPoolAndAPitFromOneRectangleEach) {
    const MapSize plain = kPlainMapSize;
    const auto rectangle = [&](int left, int right) {
        return CellArea{9, left, 10, right}.cells(plain);
    };
    std::string map(500, '0');
    paint(map, rectangle(1, 50), '1');
    paint(map, rectangle(13, 18), 'B');
    paint(map, rectangle(31, 34), 'D');
    EXPECT_EQ(map.substr(400), "333333333334CCCCCC233333333334EEEE2333333333333333"
                               "111111111116BBBBBB511111111116DDDD5111111111111111");
}

// Random paints of random cells, lines and rectangles on a retiled map: each keeps it as retiling
// leaves it, changes nothing beyond the painted cells' neighbours, and ends as painting the same
// cells one by one.
TEST(EdgeRules, PaintsOnARetiledMapLeaveNothingToRetile) {
    const std::string tiles = "0123456789ABCDEFG";
    std::mt19937 random(23);
    std::uniform_int_distribution<std::size_t> pickTile(0, tiles.size() - 1);
    std::uniform_int_distribution<int> pickRow(1, 10), pickColumn(1, 50), pickShape(0, 2);
    std::string map;
    for (int cell = 1; cell <= 500; ++cell)
        map += tiles[pickTile(random)];
    map = retiled(map);
    for (int step = 0; step < 2000; ++step) {
        const CellPlace from{pickRow(random), pickColumn(random)};
        const CellPlace to{pickRow(random), pickColumn(random)};
        const int shape = pickShape(random);
        const std::vector<int> cells = shape == 0   ? std::vector<int>{from.cell(kPlainMapSize)}
                                       : shape == 1 ? cellsOnLine(from, to, kPlainMapSize)
                                                    : CellArea::spanning(from, to, kPlainMapSize)
                                                          .cells(kPlainMapSize);
        const char tile = tiles[pickTile(random)];
        std::string oneByOne = map;
        for (int cell : cells)
            paint(oneByOne, {cell}, tile);
        const std::vector<CellChange> changes =
            edgePaintChanges(kPlainMapSize, lookupOf(map), cells, tileIndexOfCharacter(tile));
        for (const CellChange& change : changes) {
            const CellPlace at = CellPlace::of(change.cell, kPlainMapSize);
            ASSERT_TRUE(std::any_of(cells.begin(), cells.end(), [&](int cell) {
                const CellPlace painted = CellPlace::of(cell, kPlainMapSize);
                return std::abs(at.row - painted.row) <= 1 &&
                       std::abs(at.column - painted.column) <= 1;
            }));
        }
        applyChanges(map, changes);
        ASSERT_EQ(lines(map), lines(oneByOne)) << "step " << step;
        ASSERT_TRUE(retileChanges(kPlainMapSize, lookupOf(map)).empty()) << "step " << step;
    }
}
