#pragma once
// Maps as lines of text and the cells in which two maps differ, for reading maps in a terminal
// and in version control. A single map is a joined map of one (JoinedMap.h).

#include "kvo/JoinedMap.h"

#include <string>
#include <vector>

namespace kvo {

// The ten rows of `tiles` as lines of 50n tile characters, each ended by '\n'.
std::string mapLines(const JoinedMap& tiles);

struct CellDifference {
    int map;  // 1 ... n
    int cell; // 1 ... 500 of that map
    char before;
    char after;
};

// The cells, map by map and in cell order, whose tile differs between `before` and `after`,
// two joined maps of as many maps (std::invalid_argument otherwise).
std::vector<CellDifference> differingCells(const JoinedMap& before, const JoinedMap& after);

} // namespace kvo
