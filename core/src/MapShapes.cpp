#include "kvo/MapShapes.h"

#include "kvo/MapGrid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kvo {

CellPlace CellPlace::of(int cell) { return {MapGrid::rowOf(cell), MapGrid::columnOf(cell)}; }

bool CellPlace::onMap() const {
    return row >= 1 && row <= MapGrid::kRows && column >= 1 && column <= MapGrid::kColumns;
}

int CellPlace::cell() const { return MapGrid::cellAt(row, column); }

CellPlace CellPlace::clamped() const {
    return {std::clamp(row, 1, MapGrid::kRows), std::clamp(column, 1, MapGrid::kColumns)};
}

CellArea CellArea::spanning(CellPlace a, CellPlace b) {
    a = a.clamped();
    b = b.clamped();
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

CellArea CellArea::wholeMap() { return {1, 1, MapGrid::kRows, MapGrid::kColumns}; }

std::vector<int> CellArea::cells() const {
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(rows() * columns()));
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells.push_back(MapGrid::cellAt(row, column));
    return cells;
}

// Bresenham's line over rows and columns.
std::vector<int> cellsOnLine(CellPlace from, CellPlace to) {
    std::vector<int> cells;
    const int dColumn = std::abs(to.column - from.column);
    const int dRow = -std::abs(to.row - from.row);
    const int stepColumn = from.column < to.column ? 1 : -1;
    const int stepRow = from.row < to.row ? 1 : -1;
    int error = dColumn + dRow;
    for (CellPlace at = from;;) {
        if (at.onMap()) cells.push_back(at.cell());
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
    const int tile = grid.tileAt(cell);
    std::array<bool, MapGrid::kCells + 1> reached{};
    std::vector<int> region{cell};
    reached[static_cast<std::size_t>(cell)] = true;
    for (std::size_t next = 0; next < region.size(); ++next) {
        const CellPlace at = CellPlace::of(region[next]);
        for (const CellPlace near :
             {CellPlace{at.row - 1, at.column}, CellPlace{at.row + 1, at.column},
              CellPlace{at.row, at.column - 1}, CellPlace{at.row, at.column + 1}}) {
            if (!near.onMap() || reached[static_cast<std::size_t>(near.cell())]) continue;
            reached[static_cast<std::size_t>(near.cell())] = true;
            if (grid.tileAt(near.cell()) == tile) region.push_back(near.cell());
        }
    }
    return region;
}

} // namespace kvo
