#pragma once
// The level of ten maps the playability benchmarks check: as a designer draws one, ground that
// climbs and drops, gaps a jump clears, pools, lava pits under platforms, walls, floating
// ledges and bonuses, the same in every run.

#include "kvo/Reachability.h"

#include <vector>

namespace bench {

constexpr int kLevelWidth = 500; // ten maps
constexpr int kLevelHeight = 10;

inline kvo::LevelTiles playableLevel() {
    kvo::LevelTiles level{kLevelWidth, kLevelHeight,
                          std::vector<int>(kLevelWidth * kLevelHeight, 0)};
    for (int column = 0; column < kLevelWidth; ++column) {
        const int part = column % 50;
        const int top = kLevelHeight - 2 - column / 50 % 3; // the ground's top row, map by map
        if (part >= 20 && part < 23) continue;              // a gap
        const bool pool = part >= 30 && part < 36;
        const bool lava = part >= 40 && part < 46;
        for (int row = top; row < kLevelHeight; ++row)
            level.set(row, column, lava && row == top ? 13 : pool && row < top + 2 ? 11 : 1);
        if (part == 42 || part == 43) level.set(top - 3, column, 1); // the platform over the lava
        if (part == 10 || part == 11) level.set(top - 1, column, 1); // a step
        if (part == 15) level.set(top - 4, column, 16);              // a bonus up high
        if (part == 26) level.set(1, column, 1);                     // a ledge overhead
    }
    return level;
}

} // namespace bench
