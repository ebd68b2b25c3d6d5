#pragma once
// Drawing a map's tiles as the editor's map view shows them.

#include "Palette.h"

#include "kvo/JoinedMap.h"

#include <QImage>

#include <string>

namespace kvo::cli {

// The n maps of `tiles` side by side, 1600n x 320: the sky blue, and over it each cell's
// palette picture on the grid background as the editor shows the map when `grid` is set, or
// without the grid as the game shows the level, tile-0 cells left as plain sky.
QImage drawTiles(const JoinedMap& tiles, const Palette& palette, bool grid);

// `picture` as the bytes of a PNG file.
std::string pngBytes(const QImage& picture);

} // namespace kvo::cli
