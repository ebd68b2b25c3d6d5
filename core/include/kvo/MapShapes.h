#pragma once
// Places and shapes on the map's grid of cells, for the editing tools: a cell's place by row and
// column, rectangles of cells, the cells a straight line passes and the region a fill covers.

#include "kvo/MapGrid.h"

#include <vector>

namespace kvo {

// A place by row (1 ... 10, top first) and column (1 ... the map's width, leftmost first). A
// pointer dragged off the map gives places beyond those ranges.
struct CellPlace {
    int row = 0;
    int column = 0;

    static CellPlace of(int cell, const MapSize& size);
    bool onMap(const MapSize& size) const { return size.holds(row, column); }
    // The cell at this place; only for a place on the map.
    int cell(const MapSize& size) const { return size.cellAt(row, column); }
    // The nearest place on the map.
    CellPlace clamped(const MapSize& size) const;
    bool operator==(const CellPlace&) const = default;
};

// A cell of the map and the tile index it gets (or, laid as a preview, would get).
struct CellChange {
    int cell;
    int tile;
    bool operator==(const CellChange&) const = default;
};

// A rectangle of cells, rows `top` ... `bottom` and columns `left` ... `right`, all on the map.
struct CellArea {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    // The rectangle with corners `a` and `b`, each first brought onto the map.
    static CellArea spanning(CellPlace a, CellPlace b, const MapSize& size);
    static CellArea wholeMap(const MapSize& size);
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    // Its cells on a map of `size`, row by row.
    std::vector<int> cells(const MapSize& size) const;
    bool operator==(const CellArea&) const = default;
};

// The cells on the map that the straight line from `from` to `to` passes, from `from` on, both
// ends included, each step to one of the eight neighbours: no gap however far apart they are.
std::vector<int> cellsOnLine(CellPlace from, CellPlace to, const MapSize& size);

// The cells that hold `cell`'s tile and reach it through neighbours above, below, left or
// right that hold it too, `cell` first.
std::vector<int> regionOf(const MapGrid& grid, int cell);

} // namespace kvo
