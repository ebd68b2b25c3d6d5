#include "MapView.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"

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

void MapView::setCellPicture(int cell, const kvo::TilePicture& picture) {
    cells_.at(cell - 1) = picture;
    emit regionChanged(cellRect(cell));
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

void MapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    kvo::drawMapScene(painter, event->rect(), [this](int cell) { return cellPicture(cell); });
    if (hoveredCell_ != 0 && event->rect().intersects(cellRect(hoveredCell_)))
        drawOutline(painter, cellRect(hoveredCell_));
}

void MapView::mouseMoveEvent(QMouseEvent* event) { hover(cellAt(event->position().toPoint())); }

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
    pressedCell_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : 0;
}

// Only a release on the cell that was pressed is a click: dragging paints nothing more.
void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = pressedCell_;
    pressedCell_ = 0;
    if (event->button() == Qt::LeftButton && pressed != 0 &&
        cellAt(event->position().toPoint()) == pressed)
        emit cellClicked(pressed);
}

} // namespace kvo::ui
