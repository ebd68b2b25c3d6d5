#pragma once
// What the player meets with its anchor in each cell of a level, worked out once per check: may
// it be there, is it a state, and where does a fall from there end.

#include "kvo/Reachability.h"

#include <cstdint>
#include <vector>

namespace kvo::reach {

enum class Material : std::uint8_t { Air, Solid, Spike, Water, Lava };

// The anchor's cells: one of them solid (or the ceiling, or beyond the level's sides), one of
// them lava (or below the bottom row), or all air and water.
enum class Fit : std::uint8_t { Blocked, Deadly, Open };

inline constexpr int kDeath = -1;

class Ground {
public:
    Ground(const LevelTiles& level, int playerHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    int cells() const { return width_ * height_; }
    int index(int row, int column) const { return row * width_ + column; }
    int rowOf(int cell) const { return cell / width_; }
    int columnOf(int cell) const { return cell % width_; }
    LevelCell place(int cell) const { return {rowOf(cell), columnOf(cell)}; }

    Material material(int row, int column) const {
        return materials_[static_cast<std::size_t>(index(row, column))];
    }
    // Any row and column: the level's sides and the ceiling block, below the bottom row is death.
    Fit fit(int row, int column) const;

    bool isStand(int cell) const { return flags(cell) & kStand; }
    bool inWater(int cell) const { return flags(cell) & kWater; }
    bool isState(int cell) const { return flags(cell) & (kStand | kWater); }
    // A state, or ground with water in the player's upper cells: a move ends there.
    bool isPlace(int cell) const { return flags(cell) & (kStand | kWater | kRest); }
    // A stand, or water with air right above the anchor.
    bool canJump(int cell) const { return flags(cell) & kJump; }
    // Where a fall from the open anchor cell `cell` ends: that cell when it is a place, else the
    // place below it, or kDeath.
    int fallEnd(int cell) const { return fallEnds_[static_cast<std::size_t>(cell)]; }

private:
    enum Flag : std::uint8_t { kStand = 1, kWater = 2, kRest = 4, kJump = 8 };

    std::uint8_t flags(int cell) const { return flags_[static_cast<std::size_t>(cell)]; }
    void classify(int playerHeight);
    void findFallEnds();

    int width_;
    int height_;
    std::vector<Material> materials_;
    std::vector<Fit> fits_;
    std::vector<std::uint8_t> flags_;
    std::vector<int> fallEnds_;
};

} // namespace kvo::reach
