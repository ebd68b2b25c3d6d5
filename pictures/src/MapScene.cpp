#include "kvo/MapScene.h"

namespace kvo {

namespace {
constexpr int kCell = MapGrid::kCellPixels;
constexpr int kColumns = MapGrid::kColumns;
constexpr int kRows = MapGrid::kRows;

// Paints the grid lines (x = 32k + 31 and y = 32k + 31 inside the map) that fall into `exposed`.
void drawGridLines(QPainter& painter, const QRect& exposed) {
    const QRect area = exposed.intersected(QRect(0, 0, kMapWidth, kMapHeight));
    if (area.isEmpty()) return;
    for (int k = area.left() / kCell; k < kColumns && kCell * k + kCell - 1 <= area.right(); ++k)
        painter.fillRect(kCell * k + kCell - 1, area.top(), 1, area.height(), kGridLineColour);
    for (int k = area.top() / kCell; k < kRows && kCell * k + kCell - 1 <= area.bottom(); ++k)
        painter.fillRect(area.left(), kCell * k + kCell - 1, area.width(), 1, kGridLineColour);
}

} // namespace

void drawMapScene(QPainter& painter, const QRect& exposed, const CellPictureLookup& cellPicture,
                  bool fillSky) {
    painter.save();
    painter.setClipRect(exposed);
    // On a scaled screen every tile pixel becomes a block of whole device pixels, never a blend.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (fillSky) painter.fillRect(exposed, kSkyBlue);
    drawGridLines(painter, exposed);
    const QRect area = exposed.intersected(QRect(0, 0, kMapWidth, kMapHeight));
    for (int row = area.top() / kCell; row <= area.bottom() / kCell && !area.isEmpty(); ++row) {
        for (int column = area.left() / kCell; column <= area.right() / kCell; ++column) {
            const TilePicture* picture = cellPicture(kColumns * row + column + 1);
            if (picture) drawCellPicture(painter, QPoint(kCell * column, kCell * row), *picture);
        }
    }
    painter.restore();
}

QImage renderMapScene(const CellPictureLookup& cellPicture) {
    QImage scene(kMapWidth, kMapHeight, QImage::Format_RGB32);
    QPainter painter(&scene);
    drawMapScene(painter, scene.rect(), cellPicture, true);
    return scene;
}

} // namespace kvo
