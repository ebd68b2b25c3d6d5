#include "kvo/MapGrid.h"

#include "kvo/TileCatalogue.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace kvo {

MapSize::MapSize(int columns) : columns_(columns) {
    if (columns < 1)
        throw std::invalid_argument("a map of " + std::to_string(columns) + " columns");
}

MapSize MapSize::ofMaps(int maps) { return MapSize(kMapColumns * maps); }

std::vector<int> MapSize::everyCell() const {
    std::vector<int> all(static_cast<std::size_t>(cells()));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

MapSize::CellOfMap MapSize::cellOfMap(int cell) const {
    const int column = columnOf(cell), row = rowOf(cell);
    const int inMap = (column - 1) % kMapColumns + 1;
    return {(column - 1) / kMapColumns + 1, row, inMap, kPlainMapSize.cellAt(row, inMap)};
}

std::string MapSize::cellName(int cell) const {
    const CellOfMap at = cellOfMap(cell);
    const std::string map = columns_ > kMapColumns ? "map " + std::to_string(at.map) + ", " : "";
    return map + "row " + std::to_string(at.row) + ", column " + std::to_string(at.column) +
           " (cell " + std::to_string(at.cell) + ")";
}

void refuseMapSlot(int slot) {
    throw std::out_of_range("map slot " + std::to_string(slot) + " does not exist");
}

MapGrid::MapGrid(MapSize size)
    : size_(size), cellChars_(size.cells() + kSpareSlots), cellCodes_(size.cells() + kSpareSlots) {
    resetMap();
}

void MapGrid::resetMap() {
    for (int slot = 1; slot <= lastSlot(); ++slot)
        cellChars_[slot] = '0';
}

void MapGrid::setTile(int cell, int tile) {
    if (!size_.holdsCell(cell))
        throw std::out_of_range("cell " + std::to_string(cell) + " is not on the map");
    cellChars_[cell] = tileCharacter(tile); // refuses an index without a kind
    cellCodes_[cell] = tile;
}

void MapGrid::storeReadTile(int slot, char character, int code) {
    cellChars_[slot] = character;
    cellCodes_[slot] = code;
}

} // namespace kvo
