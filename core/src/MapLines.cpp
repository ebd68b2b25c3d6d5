#include "kvo/MapLines.h"

#include "kvo/TileCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kvo {

std::string mapLines(const MapGrid& tiles) {
    const MapSize& size = tiles.size();
    std::string text;
    for (int cell = 1; cell <= size.cells(); ++cell) {
        text += tileCharacter(tiles.tileAt(cell));
        if (size.columnOf(cell) == size.columns()) text += '\n';
    }
    return text;
}

std::vector<CellDifference> differingCells(const MapGrid& before, const MapGrid& after) {
    if (before.size() != after.size())
        throw std::invalid_argument("the maps are of different sizes");
    const MapSize& size = before.size();
    std::vector<CellDifference> differences;
    for (int cell = 1; cell <= size.cells(); ++cell) {
        const int a = before.tileAt(cell), b = after.tileAt(cell);
        if (a != b) differences.push_back({cell, tileCharacter(a), tileCharacter(b)});
    }
    const auto mapThenCell = [&size](const CellDifference& d) {
        const MapSize::CellOfMap at = size.cellOfMap(d.cell);
        return std::pair(at.map, at.cell);
    };
    std::sort(differences.begin(), differences.end(),
              [&](const CellDifference& x, const CellDifference& y) {
                  return mapThenCell(x) < mapThenCell(y);
              });
    return differences;
}

} // namespace kvo
