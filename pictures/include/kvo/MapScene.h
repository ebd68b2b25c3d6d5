#pragma once
// Drawing of the map view: the window's sky blue, the grid background over it, and each cell's
// picture over that. The editor's map view and `kvo-map render` both draw through here.

#include "kvo/MapGrid.h"
#include "kvo/TilePicture.h"

#include <QColor>
#include <QRect>
#include <functional>

namespace kvo {

inline const QColor kSkyBlue(166, 202, 240);
inline constexpr int kMapWidth = MapGrid::kColumns * MapGrid::kCellPixels;
inline constexpr int kMapHeight = MapGrid::kRows * MapGrid::kCellPixels;
// The light grey of the grid lines along the right and bottom edge of every cell.
inline const QColor kGridLineColour(224, 224, 224);

// The picture of cell 1 ... 500, or nullptr for a cell that has none yet.
using CellPictureLookup = std::function<const TilePicture*(int cell)>;

// Paints the part `exposed` of the map area (map coordinates) with `painter`.
// `fillSky` paints the sky blue first (off when the widget's own background already is).
void drawMapScene(QPainter& painter, const QRect& exposed, const CellPictureLookup& cellPicture,
                  bool fillSky = true);

// The 1600 x 320 picture the map view shows for these cell pictures.
QImage renderMapScene(const CellPictureLookup& cellPicture);

} // namespace kvo
