#include "kvo/MapGrid.h"

#include "kvo/TileCatalogue.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace kvo {

template <typename T>
std::size_t MapSlots<T>::checked(int slot) {
    if (slot < kFirst || slot > kLast)
        throw std::out_of_range("map slot " + std::to_string(slot) + " does not exist");
    return static_cast<std::size_t>(slot - kFirst);
}

template class MapSlots<char>;
template class MapSlots<std::int32_t>;

MapGrid::MapGrid() { resetMap(); }

const std::vector<int>& MapGrid::everyCell() {
    static const std::vector<int> cells = [] {
        std::vector<int> all(kCells);
        std::iota(all.begin(), all.end(), 1);
        return all;
    }();
    return cells;
}

void MapGrid::resetMap() {
    for (int slot = 1; slot <= kSlots; ++slot)
        cellChars_[slot] = '0';
}

void MapGrid::setTile(int cell, int tile) {
    if (cell < 1 || cell > kCells)
        throw std::out_of_range("cell " + std::to_string(cell) + " is not on the map");
    cellChars_[cell] = tileCharacter(tile); // refuses an index without a kind
    cellCodes_[cell] = tile;
}

void MapGrid::storeReadTile(int slot, char character, int code) {
    cellChars_[slot] = character;
    cellCodes_[slot] = code;
}

} // namespace kvo
