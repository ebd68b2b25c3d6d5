#pragma once
// Whether a file is a complete map (ten rows of 50 tile characters, each followed by "*",
// nothing after the tenth), and for one that is not, what it is and what the editor makes of it.

#include <string>
#include <string_view>

namespace kvo {

// True when `bytes` are a map exactly as the editor writes one: 510 bytes.
bool isCompleteMap(std::string_view bytes);

struct MapVerdict {
    enum class Kind { Complete, Joined, Incomplete };
    Kind kind = Kind::Complete;
    int maps = 1; // n of a joined map
    // For a joined or an incomplete map: what the file is and what the editor makes of it
    // ("the file is empty; the editor opens it without changing a cell, ...").
    std::string text;
};

// The verdict on a file whose first bytes are `bytes`, `more` telling that more follow. A joined
// map of 2 ... 10 maps is told apart first, as the editor tells it; any other file is read as
// the editor reads a map, whose errors (MapCharacterError) pass on, and judged by what it holds.
MapVerdict judgeMapFile(std::string_view bytes, bool more);

} // namespace kvo
