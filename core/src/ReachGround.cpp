#include "ReachGround.h"

#include "kvo/TileCatalogue.h"

namespace kvo::reach {

namespace {

constexpr int kSpike = 15;      // F
constexpr int kFirstWater = 11; // B, C
constexpr int kFirstLava = 13;  // D, E
constexpr int kLiquidKinds = 2;

Material materialOf(int tile) {
    if (tile == kSpike) return Material::Spike;
    if (tileKind(tile).solid) return Material::Solid;
    if (tile >= kFirstWater && tile < kFirstWater + kLiquidKinds) return Material::Water;
    if (tile >= kFirstLava && tile < kFirstLava + kLiquidKinds) return Material::Lava;
    return Material::Air;
}

bool isSolid(Material m) { return m == Material::Solid || m == Material::Spike; }

} // namespace

Ground::Ground(const LevelTiles& level, int playerHeight)
    : width_(level.width), height_(level.height) {
    materials_.reserve(level.tiles.size());
    for (const int tile : level.tiles)
        materials_.push_back(materialOf(tile));
    classify(playerHeight);
    findFallEnds();
}

Fit Ground::fit(int row, int column) const {
    if (column < 0 || column >= width_ || row < 0) return Fit::Blocked;
    if (row >= height_) return Fit::Deadly;
    return fits_[static_cast<std::size_t>(index(row, column))];
}

// Each anchor's fit, and whether it is a stand, water, a rest or a place to jump from.
void Ground::classify(int playerHeight) {
    fits_.assign(static_cast<std::size_t>(cells()), Fit::Blocked);
    flags_.assign(static_cast<std::size_t>(cells()), 0);
    for (int row = playerHeight - 1; row < height_; ++row)
        for (int column = 0; column < width_; ++column) {
            bool solid = false, lava = false, allAir = true;
            for (int r = row - playerHeight + 1; r <= row; ++r) {
                const Material m = material(r, column);
                solid = solid || isSolid(m);
                lava = lava || m == Material::Lava;
                allAir = allAir && m == Material::Air;
            }
            const std::size_t cell = static_cast<std::size_t>(index(row, column));
            fits_[cell] = solid ? Fit::Blocked : lava ? Fit::Deadly : Fit::Open;
            if (fits_[cell] != Fit::Open) continue;
            const Material below = row + 1 < height_ ? material(row + 1, column) : Material::Air;
            const bool water = material(row, column) == Material::Water;
            std::uint8_t& f = flags_[cell];
            if (water)
                f = kWater;
            else if (below == Material::Solid)
                f = allAir ? kStand : kRest;
            const bool airAbove = row > 0 && material(row - 1, column) == Material::Air;
            if ((f & kStand) || (water && airAbove)) f |= kJump;
        }
}

// Column by column from the bottom: a fall ends where the cell below ends it, or in the cell
// below's own fall.
void Ground::findFallEnds() {
    fallEnds_.assign(static_cast<std::size_t>(cells()), kDeath);
    for (int column = 0; column < width_; ++column)
        for (int row = height_ - 1; row >= 0; --row) {
            const int cell = index(row, column);
            if (fit(row, column) != Fit::Open) continue;
            int& end = fallEnds_[static_cast<std::size_t>(cell)];
            if (isPlace(cell))
                end = cell;
            else if (fit(row + 1, column) == Fit::Open)
                end = fallEnd(index(row + 1, column));
            // else: lava below, a spike, or the bottom: death
        }
}

} // namespace kvo::reach
