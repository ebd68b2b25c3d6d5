#pragma once
// Drawing a map's tiles as the editor's map view shows them.

#include "Palette.h"

#include "kvo/JoinedMap.h"

#include <QImage>

#include <string>

namespace kvo::cli {

// The n maps of `tiles` side by side, 1600n x 320: the sky blue, the grid background when
// `grid` is set, and each cell's palette picture over them.
QImage drawTiles(const JoinedMap& tiles, const Palette& palette, bool grid);

// `picture` as the bytes of a PNG file.
std::string pngBytes(const QImage& picture);

} // namespace kvo::cli
