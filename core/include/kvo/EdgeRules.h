#pragma once
// The game's edge pieces. Each tile kind says which material it is and which piece of it
// (TileCatalogue.h): tiles 1 ... 9 are one solid block drawn as nine pieces (1 the inside,
// 2 top-left, 3 top, 4 top-right, 5 left side, 6 right side, 7 bottom-left, 8 bottom,
// 9 bottom-right); water is B with its top C, lava D with its top E. Which neighbours (north,
// south, west, east) hold the same material calls for one piece of it; a cell outside the map
// counts as the same material, so no edge is drawn at the map's border. The edge brush and
// `kvo-map retile` put those pieces in place.
//
// A block cell with no block to the north is 2 (none to the west), 4 (none to the east) or 3;
// else with none to the south 7, 9 or 8 alike; else 5, 6 or 1. A column one block wide counts
// as having block on both sides, so it is 3, 1 ... 1, 8 and a lone block is 3. Water and lava
// take their top piece (C, E) where the cell to the north holds no same liquid, else their body.

#include "kvo/MapShapes.h"
#include "kvo/TileCatalogue.h"

#include <functional>
#include <vector>

namespace kvo {

// The material of tile index `tile`, as its kind says: Block for 1 ... 9, Water for B and C,
// Lava for D and E; None for every other tile.
Material materialOf(int tile);

// The tile index a map holds in a cell.
using CellTileLookup = std::function<int(int cell)>;

// What one cell painted with the edge brush changes in the map `tileOf` shows. A block piece
// (1 ... 9) paints block, B or C water, D or E lava: the cell gets the piece of that material
// its neighbours call for. Tile 0 erases the cell. Either way each of the eight neighbours that
// holds a material then gets the piece it calls for. Any other tile is painted as the pencil
// paints it, alone. The painted cell comes first, also when it keeps its tile (a paint is an
// edit all the same); then, in cell order, the neighbours whose tile changes.
// The map is of `size`; a cell off it or a tile outside 0 ... 16 throws std::out_of_range.
std::vector<CellChange> edgeBrushChanges(const MapSize& size, const CellTileLookup& tileOf,
                                         int cell, int tile);

// The cells of the whole map of `size`, in cell order, whose material piece is not the one their
// neighbours call for, each with the piece it calls for. Cells of no material never change, so
// applying the changes and asking again gives none.
std::vector<CellChange> retileChanges(const MapSize& size, const CellTileLookup& tileOf);

} // namespace kvo
