#include "kvo/MapLines.h"

#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <stdexcept>

namespace kvo {

std::string mapLines(const JoinedMap& tiles) {
    std::string text;
    for (const std::vector<int>& row : tiles.rows) {
        for (const int tile : row)
            text += tileCharacter(tile);
        text += '\n';
    }
    return text;
}

std::vector<CellDifference> differingCells(const JoinedMap& before, const JoinedMap& after) {
    if (before.maps != after.maps)
        throw std::invalid_argument("the joined maps hold different numbers of maps");
    std::vector<CellDifference> differences;
    for (int map = 1; map <= before.maps; ++map) {
        for (int cell = 1; cell <= MapGrid::kCells; ++cell) {
            const int a = before.tile(map, cell), b = after.tile(map, cell);
            if (a != b) differences.push_back({map, cell, tileCharacter(a), tileCharacter(b)});
        }
    }
    return differences;
}

} // namespace kvo
