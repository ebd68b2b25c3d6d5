#pragma once
// Maps painted in memory for tests and benchmarks.

#include "kvo/MapGrid.h"

// Every cell holding `tile`.
inline kvo::MapGrid mapOf(int tile) {
    kvo::MapGrid grid;
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell)
        grid.setTile(cell, tile);
    return grid;
}

// Cell n painted with tile n mod 17, so every kind appears.
inline kvo::MapGrid paintedMap() {
    kvo::MapGrid grid;
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell)
        grid.setTile(cell, cell % 17);
    return grid;
}
