#include "kvo/MapShapes.h"

#include "kvo/MapGrid.h"

#include <algorithm>
#include <cstdlib>

namespace kvo {

CellPlace CellPlace::of(int cell, const MapSize& size) {
    return {size.rowOf(cell), size.columnOf(cell)};
}

CellPlace CellPlace::clamped(const MapSize& size) const {
    return {std::clamp(row, 1, size.rows()), std::clamp(column, 1, size.columns())};
}

CellArea CellArea::spanning(CellPlace a, CellPlace b, const MapSize& size) {
    a = a.clamped(size);
    b = b.clamped(size);
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

CellArea CellArea::wholeMap(const MapSize& size) { return {1, 1, size.rows(), size.columns()}; }

std::vector<int> CellArea::cells(const MapSize& size) const {
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(rows() * columns()));
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells.push_back(size.cellAt(row, column));
    return cells;
}

// Bresenham's line over rows and columns.
std::vector<int> cellsOnLine(CellPlace from, CellPlace to, const MapSize& size) {
    std::vector<int> cells;
    const int dColumn = std::abs(to.column - from.column);
    const int dRow = -std::abs(to.row - from.row);
    cells.reserve(std::size_t(std::max(dColumn, -dRow)) + 1);
    const int stepColumn = from.column < to.column ? 1 : -1;
    const int stepRow = from.row < to.row ? 1 : -1;
    int error = dColumn + dRow;
    for (CellPlace at = from;;) {
        if (at.onMap(size)) cells.push_back(at.cell(size));
        if (at == to) break;
        const int twice = 2 * error;
        if (twice >= dRow) {
            error += dRow;
            at.column += stepColumn;
        }
        if (twice <= dColumn) {
            error += dColumn;
            at.row += stepRow;
        }
    }
    return cells;
}

std::vector<int> regionOf(const MapGrid& grid, int cell) {
    const MapSize& size = grid.size();
    const int tile = grid.tileAt(cell);
    std::vector<bool> reached(static_cast<std::size_t>(size.cells() + 1));
    std::vector<int> region{cell};
    reached[static_cast<std::size_t>(cell)] = true;
    for (std::size_t next = 0; next < region.size(); ++next) {
        const CellPlace at = CellPlace::of(region[next], size);
        for (const CellPlace near :
             {CellPlace{at.row - 1, at.column}, CellPlace{at.row + 1, at.column},
              CellPlace{at.row, at.column - 1}, CellPlace{at.row, at.column + 1}}) {
            if (!near.onMap(size) || reached[static_cast<std::size_t>(near.cell(size))]) continue;
            reached[static_cast<std::size_t>(near.cell(size))] = true;
            if (grid.tileAt(near.cell(size)) == tile) region.push_back(near.cell(size));
        }
    }
    return region;
}

} // namespace kvo
