#pragma once
// Drawing a map's tiles as the editor's map view shows them.

#include "Palette.h"

#include "kvo/MapGrid.h"

#include <QImage>

#include <string>

namespace kvo::cli {

// The map `tiles` of any width, 1600 x 320 for a plain map and 1600n x 320 for n maps side by
// side: the sky blue, and over it each cell's palette picture on the grid background as the
// editor shows the map when `grid` is set, or without the grid as the game shows the level,
// tile-0 cells left as plain sky.
QImage drawTiles(const MapGrid& tiles, const Palette& palette, bool grid);

} // namespace kvo::cli
