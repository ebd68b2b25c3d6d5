// The pieces that stand on the transparency colour: the empty cell's sunken frame, the spike
// and the bonus ring.
#include "Palette.h"
#include "TileDrawing.h"

#include <cmath>

namespace kvo::art {

namespace {

constexpr int kLast = kTileSize - 1;

// The colour `offset` pixels right of the spike's axis in a row `half` pixels wide each side.
QRgb spikeShade(int offset, int half) {
    if (half == 0) return kSteelLight;
    if (offset == half) return kSteelDark;
    if (offset == -half) return half > 1 ? kSteelDark : kSteel;
    if (offset == -1) return kSteelLight;
    return offset < 0 ? kSteel : kSteelShade;
}

} // namespace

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
    // One narrow spike on a single-column axis: its sides curve in towards a one-pixel point
    // at row 1, lit from the top left, so it reads as sharp even at its real size. The left
    // face catches the light, the right face is in shade, a dark outline sets it off the sky.
    constexpr int kTip = 1;
    constexpr int kAxis = 15;
    constexpr int kBaseHalf = 7; // fifteen pixels wide at the bottom edge
    QImage tile = blankTile();
    for (int y = kTip; y < kTileSize; ++y) {
        const double along = double(y - kTip) / (kLast - kTip);
        const int half = static_cast<int>(std::lround(kBaseHalf * std::pow(along, 1.15)));
        for (int x = kAxis - half; x <= kAxis + half; ++x) {
            tile.setPixel(x, y, y == kTip ? kWhite : spikeShade(x - kAxis, half));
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
