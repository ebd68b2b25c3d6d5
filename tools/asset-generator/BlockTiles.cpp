// Blocks: the 8 x 8 checkerboard, its edge lines (the two checker colours swapped along an
// edge), the grass band of the top pieces and the rounded outer corners.
#include "Palette.h"
#include "TileDrawing.h"

namespace kvo::art {

namespace {

constexpr int kSquare = 8;
constexpr int kEdgeWidth = 2;
constexpr int kCornerRadius = 10;
constexpr int kLast = kTileSize - 1;

// Grass rows in each column, repeating every 16 columns so neighbouring tops line up: a band
// of 16 rows with blades hanging a few rows lower.
constexpr int kGrassDepth[16] = {16, 17, 19, 21, 19, 17, 16, 16, 17, 18, 20, 18, 17, 16, 16, 16};

enum class CornerZone { Inside, Rim, Outside };

// Where (x, y) lies for a corner rounded at distance (u, v) from its two edges.
CornerZone zoneNearCorner(int u, int v) {
    if (u >= kCornerRadius || v >= kCornerRadius) return CornerZone::Inside;
    const int dx = 2 * (kCornerRadius - u) - 1;
    const int dy = 2 * (kCornerRadius - v) - 1;
    const int distance2 = dx * dx + dy * dy;
    if (distance2 > 4 * kCornerRadius * kCornerRadius) return CornerZone::Outside;
    const int inner = kCornerRadius - kEdgeWidth;
    return distance2 > 4 * inner * inner ? CornerZone::Rim : CornerZone::Inside;
}

CornerZone cornerZone(int x, int y, const BlockShape& s) {
    if (s.roundTopLeft) return zoneNearCorner(x, y);
    if (s.roundTopRight) return zoneNearCorner(kLast - x, y);
    if (s.roundBottomLeft) return zoneNearCorner(x, kLast - y);
    if (s.roundBottomRight) return zoneNearCorner(kLast - x, kLast - y);
    return CornerZone::Inside;
}

bool onEdgeLine(int x, int y, const BlockShape& s) {
    return (s.edgeLeft && x < kEdgeWidth) || (s.edgeRight && x > kLast - kEdgeWidth) ||
           (s.edgeBottom && y > kLast - kEdgeWidth);
}

QRgb grassColour(int x, int y) {
    const int depth = kGrassDepth[x % 16];
    if (y == depth - 1) return kGrassDark;
    if (y >= depth - 3) return kGrassShade;
    if (y < 2) return kGrassLight;
    // Short light strokes give the band a texture of blades.
    const bool stroke = (x % 8 == 2 && (y == 4 || y == 5)) || (x % 8 == 6 && (y == 9 || y == 10));
    return stroke ? kGrassLight : kGrass;
}

} // namespace

QImage blockTile(const BlockShape& shape, QRgb light, QRgb dark) {
    QImage tile = blankTile();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const CornerZone zone = cornerZone(x, y, shape);
            if (zone == CornerZone::Outside) continue;
            if (shape.grass && y < kGrassDepth[x % 16]) {
                // The light top rows of the grass bend round a rounded corner.
                tile.setPixel(x, y, zone == CornerZone::Rim ? kGrassLight : grassColour(x, y));
                continue;
            }
            const bool darkSquare = (x / kSquare + y / kSquare) % 2 == 1;
            const bool swapped = onEdgeLine(x, y, shape) || zone == CornerZone::Rim;
            tile.setPixel(x, y, darkSquare != swapped ? dark : light);
        }
    }
    return tile;
}

} // namespace kvo::art
