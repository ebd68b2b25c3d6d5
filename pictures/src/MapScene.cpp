#include "kvo/MapScene.h"

namespace kvo {

namespace {
constexpr int kCell = MapGrid::kCellPixels;

// Paints the grid lines (x = 32k + 31 and y = 32k + 31 inside the map) that fall into `exposed`.
void drawGridLines(QPainter& painter, const QRect& exposed, const MapSize& size) {
    const QRect area = exposed.intersected(QRect(QPoint(0, 0), mapPixels(size)));
    if (area.isEmpty()) return;
    for (int k = area.left() / kCell; k < size.columns() && kCell * k + kCell - 1 <= area.right();
         ++k)
        painter.fillRect(kCell * k + kCell - 1, area.top(), 1, area.height(), kGridLineColour);
    for (int k = area.top() / kCell; k < size.rows() && kCell * k + kCell - 1 <= area.bottom(); ++k)
        painter.fillRect(area.left(), kCell * k + kCell - 1, area.width(), 1, kGridLineColour);
}

} // namespace

void drawMapScene(QPainter& painter, const QRect& exposed, const MapSize& size,
                  const CellPictureLookup& cellPicture, bool fillSky) {
    painter.save();
    painter.setClipRect(exposed);
    // On a scaled screen every tile pixel becomes a block of whole device pixels, never a blend.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (fillSky) painter.fillRect(exposed, kSkyBlue);
    drawGridLines(painter, exposed, size);
    const QRect area = exposed.intersected(QRect(QPoint(0, 0), mapPixels(size)));
    for (int row = area.top() / kCell; row <= area.bottom() / kCell && !area.isEmpty(); ++row) {
        for (int column = area.left() / kCell; column <= area.right() / kCell; ++column) {
            const TilePicture* picture = cellPicture(size.cellAt(row + 1, column + 1));
            if (picture) drawCellPicture(painter, QPoint(kCell * column, kCell * row), *picture);
        }
    }
    painter.restore();
}

QImage renderMapScene(const MapSize& size, const CellPictureLookup& cellPicture) {
    QImage scene(mapPixels(size), QImage::Format_RGB32);
    QPainter painter(&scene);
    drawMapScene(painter, scene.rect(), size, cellPicture, true);
    return scene;
}

} // namespace kvo
