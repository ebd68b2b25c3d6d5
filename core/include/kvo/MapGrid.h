#pragma once
// The map's cells: the tile character and the tile index of every slot, on a grid whose size
// the map carries. What is being edited about it (the current tile, whether it is modified, its
// undo history) is the editor's.

#include <cstdint>
#include <string>
#include <vector>

namespace kvo {

// The size of a map: 10 rows of a number of columns, 50 for a map file, 50n for n maps side by
// side (a joined map). Its cells are numbered from 1 row by row: cell n lies in row
// (n - 1) div columns + 1 and column (n - 1) mod columns + 1, both counted from 1, top row and
// leftmost column first.
class MapSize {
public:
    static constexpr int kRows = 10;
    static constexpr int kMapColumns = 50; // one map's width

    constexpr MapSize() = default;
    // A map `columns` wide, from 1 on; another number throws std::invalid_argument.
    explicit MapSize(int columns);
    // `maps` maps side by side (1 on), 50 columns each.
    static MapSize ofMaps(int maps);

    constexpr int rows() const { return kRows; }
    constexpr int columns() const { return columns_; }
    constexpr int cells() const { return kRows * columns_; }

    constexpr int rowOf(int cell) const { return (cell - 1) / columns_ + 1; }
    constexpr int columnOf(int cell) const { return (cell - 1) % columns_ + 1; }
    constexpr int cellAt(int row, int column) const { return columns_ * (row - 1) + column; }
    constexpr bool holds(int row, int column) const {
        return row >= 1 && row <= kRows && column >= 1 && column <= columns_;
    }
    constexpr bool holdsCell(int cell) const { return cell >= 1 && cell <= cells(); }
    // Cells 1 ... cells() in order.
    std::vector<int> everyCell() const;

    // Where a cell lies as maps of 50 columns side by side count it: map 1 ... (the 50 columns
    // that hold it), and its row, column and cell number inside that map.
    struct CellOfMap {
        int map, row, column, cell;
    };
    CellOfMap cellOfMap(int cell) const;
    // "row 3, column 17 (cell 117)" on a map 50 wide; "map 2, row 3, column 17 (cell 117)" on a
    // wider one, which names the cell as its map of 50 columns numbers it.
    std::string cellName(int cell) const;

    constexpr bool operator==(const MapSize&) const = default;

private:
    int columns_ = kMapColumns;
};

// The size of a plain map, a map file's 50 x 10: the only size Novo and Abrir make.
inline constexpr MapSize kPlainMapSize{};

// Throws the std::out_of_range of a slot number that a map does not have.
[[noreturn]] void refuseMapSlot(int slot);

// A store of slots numbered 1 ... last(): the map's cells first, then slots that belong to no
// cell. A slot number outside those throws std::out_of_range.
template <typename T>
class MapSlots {
public:
    static constexpr int kFirst = 1;

    explicit MapSlots(int last) : values_(static_cast<std::size_t>(last)) {}
    int last() const { return static_cast<int>(values_.size()); }

    const T& operator[](int slot) const { return values_[checked(slot)]; }
    T& operator[](int slot) { return values_[checked(slot)]; }

private:
    // Asked for every cell of every redraw, so it stays inline.
    std::size_t checked(int slot) const {
        if (slot < kFirst || slot > last()) [[unlikely]]
            refuseMapSlot(slot);
        return static_cast<std::size_t>(slot - kFirst);
    }
    std::vector<T> values_;
};

class MapGrid {
public:
    static constexpr int kCellPixels = 32;
    // The slots past the last cell that only the map file reader fills: 50, so that a map file
    // of 50 x 10 has its 550.
    static constexpr int kSpareSlots = 50;

    explicit MapGrid(MapSize size = kPlainMapSize);

    const MapSize& size() const { return size_; }
    // Cells 1 ... size().cells(), then the spare slots.
    int lastSlot() const { return cellChars_.last(); }

    const MapSlots<char>& cellChars() const { return cellChars_; }
    const MapSlots<std::int32_t>& cellCodes() const { return cellCodes_; }
    // The tile index a cell shows.
    int tileAt(int cell) const { return cellCodes_[cell]; }

    // Every cellChars slot becomes '0'; cellCodes stay.
    void resetMap();
    // A cell of the map takes tile index 0 ... 16: its character first, then its index. Other
    // numbers throw std::out_of_range and change nothing.
    void setTile(int cell, int tile);
    // Stores a tile read from a file at any slot: character first, then code.
    void storeReadTile(int slot, char character, int code);

private:
    MapSize size_;
    MapSlots<char> cellChars_;
    MapSlots<std::int32_t> cellCodes_;
};

} // namespace kvo
