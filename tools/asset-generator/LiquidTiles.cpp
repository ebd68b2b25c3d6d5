// Water and lava, each as a filling piece and as a top piece whose wavy surface lies a few
// pixels below the top edge with the transparency colour above it. Both repeat every 16
// pixels across and down, so neighbouring cells join without a seam.
#include "Palette.h"
#include "TileDrawing.h"

namespace kvo::art {

namespace {

struct Ripple {
    int x, y; // left end of a small crest
};
constexpr Ripple kRipples[] = {{3, 10}, {19, 14}, {9, 20}, {24, 25}, {13, 29}, {27, 4}};
constexpr int kRippleWidth = 5;

int waterSurface(int x) { return 4 + wave(x); }
int lavaSurface(int x) { return 5 + wave(x + 8); }

void drawRipples(QImage& tile, bool withSurface) {
    for (const Ripple& ripple : kRipples) {
        for (int dx = 0; dx < kRippleWidth; ++dx) {
            const int x = (ripple.x + dx) % kTileSize;
            const bool end = dx == 0 || dx == kRippleWidth - 1;
            const int y = ripple.y + (end ? 1 : 0);
            if (withSurface && y < waterSurface(x) + 4) continue;
            tile.setPixel(x, y, kWaterLight);
            if (!end) tile.setPixel(x, y + 1, kWaterDeep);
        }
    }
}

QRgb lavaStreak(int x, int y) {
    // Streaks that bend with the wave: yellow where the lava is hottest, red where it cools.
    static constexpr QRgb kStreaks[16] = {
        kLavaYellow, kLavaYellow, kLavaOrange, kLavaOrange, kLavaOrange, kLavaRed,
        kLavaRed,    kLavaOrange, kLavaOrange, kLavaYellow, kLavaOrange, kLavaOrange,
        kLavaRed,    kLavaRed,    kLavaRed,    kLavaOrange};
    return kStreaks[(y + wave(x)) % 16];
}

// A liquid tile: `colour(x, y, surface)` below the surface row of each column (none for a
// filling piece), the transparency colour above it.
template <typename Surface, typename Colour>
QImage liquidTile(bool withSurface, Surface surfaceAt, Colour colour) {
    QImage tile = blankTile();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int surface = withSurface ? surfaceAt(x) : -2;
            if (y >= surface) tile.setPixel(x, y, colour(x, y, surface));
        }
    }
    return tile;
}

} // namespace

QImage waterTile(bool withSurface) {
    QImage tile = liquidTile(withSurface, waterSurface, [](int, int y, int surface) {
        return y == surface ? kWaterFoam : y == surface + 1 ? kWaterLight : kWater;
    });
    drawRipples(tile, withSurface);
    return tile;
}

QImage lavaTile(bool withSurface) {
    return liquidTile(withSurface, lavaSurface, [](int x, int y, int surface) {
        return y <= surface + 1 ? kLavaDarkRed : lavaStreak(x, y);
    });
}

} // namespace kvo::art
