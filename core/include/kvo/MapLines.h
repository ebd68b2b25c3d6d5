#pragma once
// Maps as lines of text and the cells in which two maps differ, for reading maps in a terminal
// and in version control. A joined map is one map as wide as its maps side by side.

#include "kvo/MapGrid.h"

#include <string>
#include <vector>

namespace kvo {

// The ten rows of `tiles` as lines of its tile indices' characters, each ended by '\n'.
std::string mapLines(const MapGrid& tiles);

struct CellDifference {
    int cell; // of the map as wide as it is (MapSize::cellName names it)
    char before;
    char after;
};

// The cells whose tile index differs between `before` and `after`, two maps of one size
// (std::invalid_argument otherwise): map by map of 50 columns, in the order of each map's cells.
std::vector<CellDifference> differingCells(const MapGrid& before, const MapGrid& after);

} // namespace kvo
