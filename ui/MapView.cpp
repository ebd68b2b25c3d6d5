#include "MapView.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kvo::ui {
namespace {
constexpr int kGridHeight = 321; // the grid background's height: one row below the cells
constexpr int kCellPixels = kvo::MapGrid::kCellPixels;
// The hover outline: a dark line along the cell's edge and a white one inside it, so it shows
// on light and dark tiles alike.
const QColor kOutlineOuter(0, 0, 128);
const QColor kOutlineInner(255, 255, 255);

void drawOutline(QPainter& painter, const QRect& cell) {
    painter.setPen(kOutlineOuter);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(kOutlineInner);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
}
} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent), cells_(kvo::MapGrid::kCells) {
    setObjectName(QStringLiteral("grid"));
    setGeometry(0, 0, kvo::kMapWidth, kGridHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    connect(this, &MapView::regionChanged, this, qOverload<const QRect&>(&QWidget::update));
}

void MapView::setCellPictures(const std::vector<int>& cells,
                              const std::function<const kvo::TilePicture&(int cell)>& pictureOf) {
    if (cells.empty()) return;
    QRect changed;
    for (int cell : cells) {
        // A cell that already holds a copy of its picture keeps it: copying again changes
        // nothing.
        const kvo::TilePicture& picture = pictureOf(cell);
        kvo::TilePicture& held = cells_.at(cell - 1);
        if (!held.isCopyOf(picture)) held = picture;
        changed |= cellRect(cell);
    }
    emit regionChanged(changed);
}

const kvo::TilePicture* MapView::cellPicture(int cell) const {
    const kvo::TilePicture& picture = cells_.at(cell - 1);
    return picture.isNull() ? nullptr : &picture;
}

QRect MapView::cellRect(int cell) {
    return QRect(kCellPixels * (kvo::MapGrid::columnOf(cell) - 1),
                 kCellPixels * (kvo::MapGrid::rowOf(cell) - 1), kCellPixels, kCellPixels);
}

int MapView::cellAt(QPoint point) {
    if (point.x() < 0 || point.y() < 0 || point.x() >= kvo::kMapWidth ||
        point.y() >= kvo::kMapHeight)
        return 0;
    return kvo::MapGrid::cellAt(point.y() / kCellPixels + 1, point.x() / kCellPixels + 1);
}

kvo::CellPlace MapView::placeAt(QPoint point) {
    const auto cellOf = [](int pixel) {
        return (pixel < 0 ? pixel - kCellPixels + 1 : pixel) / kCellPixels + 1;
    };
    return {cellOf(point.y()), cellOf(point.x())};
}

const QImage& MapView::composedTile(int cell) {
    const kvo::TilePicture& picture = cells_[cell - 1];
    const qint64 key = picture.keyed().cacheKey();
    if (const auto found = tiles_.find(key); found != tiles_.end()) return found->second;
    // Pictures replaced long ago leave their tiles behind; a full table starts afresh.
    constexpr std::size_t kMostTiles = 4 * kvo::kTileKindCount;
    if (tiles_.size() >= kMostTiles) tiles_.clear();
    QImage tile(kCellPixels, kCellPixels, QImage::Format_RGB32);
    QPainter painter(&tile);
    kvo::drawMapScene(painter, tile.rect(),
                      [&picture](int) { return picture.isNull() ? nullptr : &picture; });
    return tiles_.emplace(key, std::move(tile)).first->second;
}

void MapView::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    QPainter painter(this);
    // The grid's last row, below the cells, lets the sky show.
    painter.fillRect(exposed.intersected(QRect(0, kvo::kMapHeight, width(), height())),
                     kvo::kSkyBlue);
    const QRect area = exposed.intersected(QRect(0, 0, kvo::kMapWidth, kvo::kMapHeight));
    if (area.isEmpty()) return;
    for (int row = area.top() / kCellPixels; row <= area.bottom() / kCellPixels; ++row)
        for (int column = area.left() / kCellPixels; column <= area.right() / kCellPixels; ++column)
            painter.drawImage(QPoint(kCellPixels * column, kCellPixels * row),
                              composedTile(kvo::MapGrid::kColumns * row + column + 1));
    if (hoveredCell_ != 0 && exposed.intersects(cellRect(hoveredCell_)))
        drawOutline(painter, cellRect(hoveredCell_));
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    hover(cellAt(at));
    emit moved(placeAt(at), event->buttons() & Qt::LeftButton);
}

void MapView::leaveEvent(QEvent*) { hover(0); }

void MapView::followPointer() {
    const QPoint pointer = QCursor::pos();
    hover(QApplication::widgetAt(pointer) == this ? cellAt(mapFromGlobal(pointer)) : 0);
}

// Repaints the cells the outline leaves and enters; regionChanged stays the cells' own signal.
void MapView::hover(int cell) {
    if (cell == hoveredCell_) return;
    if (hoveredCell_ != 0) update(cellRect(hoveredCell_));
    hoveredCell_ = cell;
    if (cell != 0) update(cellRect(cell));
    emit hoveredCellChanged(cell);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed(placeAt(event->position().toPoint()), event->modifiers());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(placeAt(event->position().toPoint()));
}

} // namespace kvo::ui
