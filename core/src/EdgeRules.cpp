#include "kvo/EdgeRules.h"

#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <algorithm>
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

// The materials of a map's cells, some of them painted over with one tile.
class MaterialMap {
public:
    // `painted`: the cells painted over, in ascending order, none twice.
    MaterialMap(const MapSize& size, const CellTileLookup& tileOf, std::vector<int> painted = {},
                int paintedTile = 0)
        : size_(size), tileOf_(tileOf), painted_(std::move(painted)), paintedTile_(paintedTile) {}

    bool isPainted(int cell) const {
        return std::binary_search(painted_.begin(), painted_.end(), cell);
    }
    int tile(int cell) const { return isPainted(cell) ? paintedTile_ : tileOf_(cell); }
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

    // The cells beside the painted ones, corners included, that are not painted themselves, in
    // ascending order.
    std::vector<int> neighboursOfPainted() const {
        std::vector<int> neighbours;
        for (int cell : painted_) {
            const int row = size_.rowOf(cell), column = size_.columnOf(cell);
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = column - 1; c <= column + 1; ++c)
                    if (size_.holds(r, c) && !isPainted(size_.cellAt(r, c)))
                        neighbours.push_back(size_.cellAt(r, c));
        }
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
        return neighbours;
    }

private:
    const MapSize& size_;
    const CellTileLookup& tileOf_;
    std::vector<int> painted_;
    int paintedTile_;
};

void checkCell(const MapSize& size, int cell) {
    if (!size.holdsCell(cell))
        throw std::out_of_range("cell " + std::to_string(cell) + " is not on the map");
}

} // namespace

Material materialOf(int tile) { return tileKind(tile).material; }

std::vector<CellChange> edgePaintChanges(const MapSize& size, const CellTileLookup& tileOf,
                                         const std::vector<int>& cells, int tile) {
    for (int cell : cells)
        checkCell(size, cell);
    tileKind(tile); // throws for a tile outside 0 ... 16
    std::vector<int> painted = cells;
    std::sort(painted.begin(), painted.end());
    painted.erase(std::unique(painted.begin(), painted.end()), painted.end());
    const MaterialMap map(size, tileOf, std::move(painted), tile);
    const Material material = materialOf(tile);
    std::vector<CellChange> changes;
    changes.reserve(cells.size());
    for (int cell : cells)
        changes.push_back(
            {cell, material == Material::None ? tile : map.calledPiece(cell, material)});
    for (int neighbour : map.neighboursOfPainted())
        map.addChangeOf(neighbour, changes);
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
