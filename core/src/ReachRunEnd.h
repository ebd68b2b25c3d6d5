#pragma once
// Where a run that cannot finish ends, and what stops it there.

#include "ReachGround.h"

#include <cstdint>
#include <vector>

namespace kvo::reach {

// `reached` and `passedAnchors` per cell, as the search found them; some cell is passed and
// none in the last column.
RunEnd runEndOf(const Ground& ground, const std::vector<std::uint8_t>& reached,
                const std::vector<std::uint8_t>& passedAnchors, int playerHeight);

} // namespace kvo::reach
