#pragma once
// The single map being edited and the little state editing needs.
//
// The palette's picture table (toolImages) refers to widgets of the main window, so it lives
// with that window in the UI layer, not here.

#include <array>
#include <cstdint>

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
    int currentTool() const { return currentTool_; }
    char currentToolChar() const { return currentToolChar_; }
    bool mapModified() const { return mapModified_; }
    void setMapModified(bool modified) { mapModified_ = modified; }

    // Every cellChars slot becomes '0'; cellCodes, the tool and the flag stay.
    void resetMap();
    // Selects tile index 0 ... 16 as the painting tool (std::out_of_range otherwise).
    void selectTool(int index);
    // Paints cell 1 ... 500 with the current tool and marks the map modified
    // (std::out_of_range for other numbers).
    void paintCell(int cell);
    // Stores a tile read from a file at slot 1 ... 550: character first, then code.
    void storeReadTile(int slot, char character, int code);

    // Cell geometry: row and column from 1, top-left pixel of the cell in the map view.
    static int rowOf(int cell) { return (cell - 1) / kColumns + 1; }
    static int columnOf(int cell) { return (cell - 1) % kColumns + 1; }
    static int cellAt(int row, int column) { return kColumns * (row - 1) + column; }

private:
    MapSlots<char> cellChars_;
    MapSlots<std::int32_t> cellCodes_;
    int currentTool_ = 0;
    char currentToolChar_ = '0';
    bool mapModified_ = false;
};

} // namespace kvo
