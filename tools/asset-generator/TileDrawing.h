#pragma once
// The families of tile pictures, each drawn by its own file; TilePictures.cpp picks by index.

#include "Artwork.h"

namespace kvo::art {

// 32 x 33, all magenta.
QImage blankTile();

// Which edge pieces a block carries.
struct BlockShape {
    bool grass = false;
    bool edgeLeft = false, edgeRight = false, edgeBottom = false;
    bool roundTopLeft = false, roundTopRight = false;
    bool roundBottomLeft = false, roundBottomRight = false;
};
QImage blockTile(const BlockShape& shape, QRgb light, QRgb dark);

QImage waterTile(bool withSurface);
QImage lavaTile(bool withSurface);

QImage emptyTile();
QImage spikeTile();
QImage bonusTile();

// A periodic offset of 0 ... 3 pixels that shapes the water and lava surfaces.
int wave(int x);

} // namespace kvo::art
