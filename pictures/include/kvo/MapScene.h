#pragma once
// Drawing of the map view: the window's sky blue, the grid background over it, and each cell's
// picture over that. The editor's map view and `kvo-map render` both draw through here, a map
// of any size.

#include "kvo/MapGrid.h"
#include "kvo/TilePicture.h"

#include <QColor>
#include <QRect>
#include <functional>

namespace kvo {

inline const QColor kSkyBlue(166, 202, 240);
// A map of `size` in pixels at 32 x 32 a cell.
constexpr QSize mapPixels(const MapSize& size) {
    return {size.columns() * MapGrid::kCellPixels, size.rows() * MapGrid::kCellPixels};
}
// A plain map's: 1600 x 320.
inline constexpr int kMapWidth = mapPixels(kPlainMapSize).width();
inline constexpr int kMapHeight = mapPixels(kPlainMapSize).height();
// The light grey of the grid lines along the right and bottom edge of every cell.
inline const QColor kGridLineColour(224, 224, 224);

// The picture of a cell, or nullptr for a cell that has none yet.
using CellPictureLookup = std::function<const TilePicture*(int cell)>;

// Paints the part `exposed` of the area of a map of `size` (map coordinates) with `painter`.
// `fillSky` paints the sky blue first (off when the widget's own background already is).
void drawMapScene(QPainter& painter, const QRect& exposed, const MapSize& size,
                  const CellPictureLookup& cellPicture, bool fillSky = true);

// The picture the map view shows for these cell pictures of a map of `size`: 1600 x 320 for a
// plain map.
QImage renderMapScene(const MapSize& size, const CellPictureLookup& cellPicture);

} // namespace kvo
