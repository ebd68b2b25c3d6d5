#pragma once
// A map as lines of text and the cells in which two maps differ, for reading maps in a terminal
// and in version control.

#include <string>
#include <vector>

namespace kvo {

class MapGrid;

// Cells 1 ... 500 of `grid` as 10 lines of 50 tile characters, each ended by '\n'.
std::string mapLines(const MapGrid& grid);

struct CellDifference {
    int cell; // 1 ... 500
    char before;
    char after;
};

// The cells, in order, whose tile character differs between `before` and `after`.
std::vector<CellDifference> differingCells(const MapGrid& before, const MapGrid& after);

} // namespace kvo
