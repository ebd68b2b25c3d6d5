#pragma once
// Maps painted in memory for tests and benchmarks.

#include "kvo/MapGrid.h"

// Every cell holding `tile`.
inline kvo::MapGrid mapOf(int tile, kvo::MapSize size = kvo::kPlainMapSize) {
    kvo::MapGrid grid(size);
    for (int cell = 1; cell <= size.cells(); ++cell)
        grid.setTile(cell, tile);
    return grid;
}

// Cell n painted with tile n mod 17, so every kind appears.
inline kvo::MapGrid paintedMap(kvo::MapSize size = kvo::kPlainMapSize) {
    kvo::MapGrid grid(size);
    for (int cell = 1; cell <= size.cells(); ++cell)
        grid.setTile(cell, cell % 17);
    return grid;
}
