// The edge pieces: the table of shapes painted with the edge brush and retiled, erasing, one
// material painted over another, the tiles the brush paints as the pencil does, and strokes
// that keep a map as retiling leaves it.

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

void brush(std::string& cells, int cell, char tile) {
    applyChanges(
        cells, edgeBrushChanges(sizeOf(cells), lookupOf(cells), cell, tileIndexOfCharacter(tile)));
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

TEST_P(EdgeRulesWidth, TheTableOfShapesThroughTheBrushInEitherOrder) {
    const int columns = GetParam().columns();
    for (const EdgeShape& shape : kEdgeShapes) {
        SCOPED_TRACE(shape.name);
        std::vector<std::pair<int, char>> cells = drawnCells(shape, GetParam());
        for (const bool backwards : {false, true}) {
            if (backwards) std::reverse(cells.begin(), cells.end());
            std::string map(std::size_t(GetParam().cells()), '0');
            for (const auto& [cell, tile] : cells)
                brush(map, cell, tile);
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

TEST(EdgeRules, ErasingAndPaintingOverAnotherMaterialReChooseTheNeighbours) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string map = cellsWith(c.shape, c.shape.pieces);
        brush(map, c.cell, c.tile);
        EXPECT_EQ(lines(map), lines(cellsWith(c.shape, c.after)));
    }
}

TEST(EdgeRules, ThePaintedCellComesFirstAndOtherTilesArePaintedAlone) {
    const EdgeShape& platform = kEdgeShapes[0];
    const std::string map = cellsWith(platform, platform.pieces);
    // A block piece in place is still an edit of its cell, and nothing else changes.
    const MapSize plain = kPlainMapSize;
    EXPECT_EQ(edgeBrushChanges(plain, lookupOf(map), cellAt(4, 10), 7),
              (std::vector<CellChange>{{cellAt(4, 10), 2}}));
    EXPECT_EQ(edgeBrushChanges(plain, lookupOf(map), cellAt(5, 12), 0),
              (std::vector<CellChange>{
                  {cellAt(5, 12), 0}, {cellAt(5, 11), 6}, {cellAt(5, 13), 5}, {cellAt(6, 12), 3}}));
    for (const int pencilTile : {10, 15, 16})
        EXPECT_EQ(edgeBrushChanges(plain, lookupOf(map), cellAt(5, 12), pencilTile),
                  (std::vector<CellChange>{{cellAt(5, 12), pencilTile}}));
    EXPECT_THROW(edgeBrushChanges(plain, lookupOf(map), 0, 1), std::out_of_range);
    EXPECT_THROW(edgeBrushChanges(plain, lookupOf(map), 501, 1), std::out_of_range);
    EXPECT_THROW(edgeBrushChanges(plain, lookupOf(map), 1, 17), std::out_of_range);
}

TEST(EdgeRules, StrokesOnARetiledMapLeaveNothingToRetile) {
    const std::string materials = "0123456789BCDE";
    std::mt19937 random(23);
    std::uniform_int_distribution<std::size_t> pickTile(0, materials.size() - 1);
    std::uniform_int_distribution<int> pickCell(1, 500);
    std::string map;
    for (int cell = 1; cell <= 500; ++cell)
        map += materials[pickTile(random)];
    map = retiled(map);
    for (int paint = 0; paint < 3000; ++paint) {
        const int cell = pickCell(random);
        const std::vector<CellChange> changes = edgeBrushChanges(
            kPlainMapSize, lookupOf(map), cell, tileIndexOfCharacter(materials[pickTile(random)]));
        for (const CellChange& change : changes) {
            ASSERT_LE(std::abs((change.cell - 1) / 50 - (cell - 1) / 50), 1);
            ASSERT_LE(std::abs((change.cell - 1) % 50 - (cell - 1) % 50), 1);
        }
        applyChanges(map, changes);
        ASSERT_TRUE(retileChanges(kPlainMapSize, lookupOf(map)).empty())
            << "after painting cell " << cell;
    }
}
