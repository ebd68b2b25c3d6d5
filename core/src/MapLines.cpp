#include "kvo/MapLines.h"

#include "kvo/MapGrid.h"

namespace kvo {

std::string mapLines(const MapGrid& grid) {
    std::string text;
    text.reserve(MapGrid::kCells + MapGrid::kRows);
    for (int cell = 1; cell <= MapGrid::kCells; ++cell) {
        text += grid.cellChars()[cell];
        if (MapGrid::columnOf(cell) == MapGrid::kColumns) text += '\n';
    }
    return text;
}

std::vector<CellDifference> differingCells(const MapGrid& before, const MapGrid& after) {
    std::vector<CellDifference> differences;
    for (int cell = 1; cell <= MapGrid::kCells; ++cell) {
        const char a = before.cellChars()[cell], b = after.cellChars()[cell];
        if (a != b) differences.push_back({cell, a, b});
    }
    return differences;
}

} // namespace kvo
