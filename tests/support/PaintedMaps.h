#pragma once
// Maps painted in memory for tests and benchmarks.

#include "kvo/MapGrid.h"

// Every cell painted with `tool`.
inline kvo::MapGrid mapOf(int tool) {
    kvo::MapGrid grid;
    grid.selectTool(tool);
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell)
        grid.paintCell(cell);
    return grid;
}

// Cell n painted with tile n mod 17, so every kind appears.
inline kvo::MapGrid paintedMap() {
    kvo::MapGrid grid;
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell) {
        grid.selectTool(cell % 17);
        grid.paintCell(cell);
    }
    return grid;
}
