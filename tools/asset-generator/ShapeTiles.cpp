// The pieces that stand on the transparency colour: the empty cell's sunken frame, the spike
// and the bonus ring.
#include "Palette.h"
#include "TileDrawing.h"

#include <cmath>

namespace kvo::art {

namespace {
constexpr int kLast = kTileSize - 1;
}

QImage emptyTile() {
    // Dark along the top and left, light along the bottom and right: a sunken cell.
    QImage tile = blankTile();
    for (int i = 0; i < kTileSize; ++i) {
        tile.setPixel(i, 0, kFrameDark);
        tile.setPixel(0, i, kFrameDark);
    }
    for (int i = 0; i < kTileSize; ++i) {
        tile.setPixel(i, kLast, kFrameLight);
        tile.setPixel(kLast, i, kFrameLight);
    }
    return tile;
}

QImage spikeTile() {
    // One narrow spike, its tip at row 3, widening to ten pixels at the bottom edge; the left
    // face catches the light.
    constexpr int kTip = 3;
    constexpr int kCentre = 16; // first column right of the spike's axis
    QImage tile = blankTile();
    for (int y = kTip; y < kTileSize; ++y) {
        const int half = 1 + (y - kTip) * 4 / (kLast - kTip);
        for (int x = kCentre - half; x < kCentre + half; ++x) {
            const bool outline = x == kCentre - half || x == kCentre + half - 1 || y == kTip;
            const bool leftFace = x < kCentre;
            QRgb colour = leftFace ? (x == kCentre - half + 1 ? kSteelLight : kSteel) : kSteelShade;
            tile.setPixel(x, y, outline ? kSteelDark : colour);
        }
    }
    return tile;
}

QImage bonusTile() {
    // A ring lit from the top left: its outer rim bright there, its inner rim bright on the
    // opposite side, with a dark outline all round.
    constexpr double kCentre = 15.5, kOuter = 10.0, kInner = 5.0;
    QImage tile = blankTile();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const double dx = x - kCentre, dy = y - kCentre;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance > kOuter || distance < kInner) continue;
            if (distance > kOuter - 1.0 || distance < kInner + 1.0) {
                tile.setPixel(x, y, kGoldDark);
                continue;
            }
            const double across = (distance - kInner) / (kOuter - kInner) * 2.0 - 1.0;
            const double facing = -(dx + dy) / (distance * std::sqrt(2.0)) * across;
            tile.setPixel(x, y, facing > 0.3 ? kGoldLight : facing < -0.3 ? kGoldShade : kGold);
        }
    }
    return tile;
}

} // namespace kvo::art
