#pragma once
// Where the editor's parts are on screen, for driving it from outside. Positions are relative
// to the top-left corner of the map, which is the top-left corner of the client area below the
// menu bar.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace kvo::xdriver {

// The map's top-left corner in a picture of the main window: the first pixel of the window's
// left column, from the top, in the dark grey of tile 0's frame.
std::optional<QPoint> findMapOrigin(const QImage& window);

// Centre of palette entry `index` (0 ... 16) and of map cell `cell` (1 ... 500).
QPoint paletteEntryCentre(int index);
QRect paletteEntryArea(int index);
QPoint cellCentre(int cell);
QRect cellArea(int cell);
// The current tile's picture.
QRect currentTileArea();
// The status row, in the palette panel's bottom row.
QRect statusRowArea();

} // namespace kvo::xdriver
