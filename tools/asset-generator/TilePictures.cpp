#include "Palette.h"
#include "TileDrawing.h"

namespace kvo::art {

QImage blankTile() {
    QImage tile(kTileSize, kTileSize + 1, QImage::Format_RGB32);
    tile.fill(kMagenta);
    return tile;
}

int wave(int x) {
    static constexpr int kOffsets[16] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0};
    return kOffsets[((x % 16) + 16) % 16];
}

QImage tilePicture(int index, TileVariant variant) {
    // The palette's 2 and 4 leave out the edge line that the built-in pictures draw below
    // the grass.
    const bool edgeBelowGrass = variant == TileVariant::Default;
    switch (index) {
    case 0:
        return emptyTile();
    case 1:
        return blockTile({}, kBrickOrange, kBrickBrown);
    case 2:
        return blockTile({.grass = true, .edgeLeft = edgeBelowGrass, .roundTopLeft = true},
                         kBrickOrange, kBrickBrown);
    case 3:
        return blockTile({.grass = true}, kBrickOrange, kBrickBrown);
    case 4:
        return blockTile({.grass = true, .edgeRight = edgeBelowGrass, .roundTopRight = true},
                         kBrickOrange, kBrickBrown);
    case 5:
        return blockTile({.edgeLeft = true}, kBrickOrange, kBrickBrown);
    case 6:
        return blockTile({.edgeRight = true}, kBrickOrange, kBrickBrown);
    case 7:
        return blockTile({.edgeLeft = true, .edgeBottom = true, .roundBottomLeft = true},
                         kBrickOrange, kBrickBrown);
    case 8:
        return blockTile({.edgeBottom = true}, kBrickOrange, kBrickBrown);
    case 9:
        return blockTile({.edgeRight = true, .edgeBottom = true, .roundBottomRight = true},
                         kBrickOrange, kBrickBrown);
    case 10:
        return blockTile({}, kSandLight, kSandDark);
    case 11:
        return waterTile(false);
    case 12:
        return waterTile(true);
    case 13:
        return lavaTile(false);
    case 14:
        return lavaTile(true);
    case 15:
        return spikeTile();
    case 16:
        return bonusTile();
    default:
        return {};
    }
}

} // namespace kvo::art
