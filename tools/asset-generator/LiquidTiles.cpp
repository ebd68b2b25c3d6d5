// Water and lava, each as a filling piece and as a top piece whose wavy surface lies a few
// pixels below the top edge with the transparency colour above it. Their textures are smooth
// fields made of waves that fit a whole number of times into a cell, so a pool of many cells
// joins without a seam; only a few soft tones are used, so the repeat stays quiet.
#include "Palette.h"
#include "TileDrawing.h"

#include <cmath>

namespace kvo::art {

namespace {

constexpr double kTurn = 2.0 * 3.14159265358979323846 / kTileSize; // one wave a cell

int waterSurface(int x) { return 4 + wave(x); }
int lavaSurface(int x) { return 5 + wave(x + 8); }

// Gentle ripples: wavy lines eight rows apart, bent along x by a slow wave and broken into
// short dashes by a second, slanted wave.
double rippleLine(int x, int y) {
    return std::sin(kTurn * (4 * y) +
                    0.9 * std::sin(kTurn * (2 * x) + 0.6 * std::sin(kTurn * (x + 2 * y))));
}
double rippleBreak(int x, int y) { return std::sin(kTurn * (3 * x - 4 * y) + 1.1); }

QRgb waterColour(int x, int y) {
    const double line = rippleLine(x, y), gap = rippleBreak(x, y);
    if (line > 0.95 && gap > 0.35) return kWaterLight;
    if (line > 0.85 && gap > -0.3) return kWaterGlint;
    return kWater;
}

// Slow molten streaks: two broad bands a cell, gently bent by one long wave and swelled and
// thinned by a slanted one, so hot and cooling rock flow into one another.
double heatField(int x, int y) {
    return std::sin(kTurn * (2 * y) + 0.8 * std::sin(kTurn * x + 0.4)) +
           0.4 * std::sin(kTurn * (x + y) + 0.6);
}

QRgb lavaColour(int x, int y) {
    const double heat = heatField(x, y);
    if (heat > 1.1) return kLavaYellow;
    if (heat > 0.4) return kLavaAmber;
    if (heat > -1.1) return kLavaOrange;
    return kLavaRed;
}

// A liquid tile: `colour(x, y, surface)` below the surface row of each column (none for a
// filling piece), the transparency colour above it.
template <typename Surface, typename Colour>
QImage liquidTile(bool withSurface, Surface surfaceAt, Colour colour) {
    QImage tile = blankTile();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int surface = withSurface ? surfaceAt(x) : -3;
            if (y >= surface) tile.setPixel(x, y, colour(x, y, surface));
        }
    }
    return tile;
}

} // namespace

QImage waterTile(bool withSurface) {
    return liquidTile(withSurface, waterSurface, [](int x, int y, int surface) {
        return y == surface ? kWaterFoam : y == surface + 1 ? kWaterLight : waterColour(x, y);
    });
}

QImage lavaTile(bool withSurface) {
    // The surface is a crust: dark red on top, then red, cooling the molten rock below it.
    return liquidTile(withSurface, lavaSurface, [](int x, int y, int surface) {
        return y <= surface + 1 ? kLavaDarkRed : y == surface + 2 ? kLavaRed : lavaColour(x, y);
    });
}

} // namespace kvo::art
