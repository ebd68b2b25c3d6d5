#pragma once
// The map's cells: the tile character and the tile index of every slot. What is being edited
// about it (the current tile, whether it is modified, its undo history) is the editor's.

#include <array>
#include <cstdint>
#include <vector>

namespace kvo {

// A store of 550 slots numbered 1 ... 550; slots 1 ... 500 are the visible map, 501 ... 550
// belong to no cell. A slot number outside 1 ... 550 throws std::out_of_range.
template <typename T>
class MapSlots {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 550;

    const T& operator[](int slot) const { return values_.at(checked(slot)); }
    T& operator[](int slot) { return values_.at(checked(slot)); }

private:
    static std::size_t checked(int slot);
    std::array<T, kLast> values_{};
};

class MapGrid {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 50;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kSlots = MapSlots<char>::kLast;
    static constexpr int kCellPixels = 32;

    MapGrid();

    const MapSlots<char>& cellChars() const { return cellChars_; }
    const MapSlots<std::int32_t>& cellCodes() const { return cellCodes_; }
    // The tile index cell 1 ... 500 shows.
    int tileAt(int cell) const { return cellCodes_[cell]; }

    // Every cellChars slot becomes '0'; cellCodes stay.
    void resetMap();
    // Cell 1 ... 500 takes tile index 0 ... 16: its character first, then its index. Other
    // numbers throw std::out_of_range and change nothing.
    void setTile(int cell, int tile);
    // Stores a tile read from a file at slot 1 ... 550: character first, then code.
    void storeReadTile(int slot, char character, int code);

    // Cell geometry: row and column from 1, top-left pixel of the cell in the map view.
    static int rowOf(int cell) { return (cell - 1) / kColumns + 1; }
    static int columnOf(int cell) { return (cell - 1) % kColumns + 1; }
    static int cellAt(int row, int column) { return kColumns * (row - 1) + column; }
    // Cells 1 ... 500 in order.
    static const std::vector<int>& everyCell();

private:
    MapSlots<char> cellChars_;
    MapSlots<std::int32_t> cellCodes_;
};

} // namespace kvo
