#include "kvo/EdgeRules.h"

#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <stdexcept>
#include <string>

namespace kvo {

namespace {

// Which of a cell's four neighbours hold its own material.
struct SameNeighbours {
    bool north, south, west, east;
};

EdgeRole blockPiece(SameNeighbours same) {
    // A column one block wide takes the middle pieces, which are symmetric, rather than one
    // side's: left pieces alone would draw the left half of a wider block.
    if (!same.west && !same.east) same.west = same.east = true;
    if (!same.north)
        return !same.west ? EdgeRole::TopLeft : !same.east ? EdgeRole::TopRight : EdgeRole::Top;
    if (!same.south)
        return !same.west   ? EdgeRole::BottomLeft
               : !same.east ? EdgeRole::BottomRight
                            : EdgeRole::Bottom;
    return !same.west ? EdgeRole::Left : !same.east ? EdgeRole::Right : EdgeRole::Inside;
}

// The tile index of the piece of `material` that a cell with these neighbours calls for: a
// block's by all four, a liquid's by the one to the north.
int piece(Material material, SameNeighbours same) {
    const EdgeRole role = material == Material::Block ? blockPiece(same)
                          : same.north                ? EdgeRole::Body
                                                      : EdgeRole::Surface;
    const TileKind* kind = kindOfPiece(material, role);
    if (!kind) throw std::logic_error("the material has no such edge piece");
    return kind->index;
}

// The materials of a map's cells, with one cell possibly painted over (cell 0: none is).
class MaterialMap {
public:
    MaterialMap(const MapSize& size, const CellTileLookup& tileOf, int paintedCell = 0,
                int paintedTile = 0)
        : size_(size), tileOf_(tileOf), paintedCell_(paintedCell), paintedTile_(paintedTile) {}

    int tile(int cell) const { return cell == paintedCell_ ? paintedTile_ : tileOf_(cell); }
    Material at(int cell) const { return materialOf(tile(cell)); }

    // The piece cell `cell` of material `material` calls for.
    int calledPiece(int cell, Material material) const {
        const int row = size_.rowOf(cell), column = size_.columnOf(cell);
        const auto same = [&](int rowStep, int columnStep) {
            const int r = row + rowStep, c = column + columnStep;
            return !size_.holds(r, c) || at(size_.cellAt(r, c)) == material;
        };
        return piece(material, {same(-1, 0), same(1, 0), same(0, -1), same(0, 1)});
    }

    // `cell` with the piece it calls for, when that differs from its tile.
    void addChangeOf(int cell, std::vector<CellChange>& changes) const {
        const Material material = at(cell);
        if (material == Material::None) return;
        const int called = calledPiece(cell, material);
        if (called != tile(cell)) changes.push_back({cell, called});
    }

private:
    const MapSize& size_;
    const CellTileLookup& tileOf_;
    int paintedCell_;
    int paintedTile_;
};

void checkCell(const MapSize& size, int cell) {
    if (!size.holdsCell(cell))
        throw std::out_of_range("cell " + std::to_string(cell) + " is not on the map");
}

} // namespace

Material materialOf(int tile) { return tileKind(tile).material; }

std::vector<CellChange> edgeBrushChanges(const MapSize& size, const CellTileLookup& tileOf,
                                         int cell, int tile) {
    checkCell(size, cell);
    tileKind(tile); // throws for a tile outside 0 ... 16
    const Material material = materialOf(tile);
    if (material == Material::None && tile != 0) return {{cell, tile}};
    const MaterialMap painted(size, tileOf, cell, tile);
    std::vector<CellChange> changes{
        {cell, material == Material::None ? tile : painted.calledPiece(cell, material)}};
    const int row = size.rowOf(cell), column = size.columnOf(cell);
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (size.holds(r, c) && size.cellAt(r, c) != cell)
                painted.addChangeOf(size.cellAt(r, c), changes);
    return changes;
}

std::vector<CellChange> retileChanges(const MapSize& size, const CellTileLookup& tileOf) {
    const MaterialMap map(size, tileOf);
    std::vector<CellChange> changes;
    for (int cell = 1; cell <= size.cells(); ++cell)
        map.addChangeOf(cell, changes);
    return changes;
}

} // namespace kvo
