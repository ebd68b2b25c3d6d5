#include "MapView.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kvo::ui {
namespace {
constexpr int kGridHeight = 321; // the grid background's height: one row below the cells
constexpr int kCellPixels = kvo::MapGrid::kCellPixels;
} // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent), cells_(kvo::MapGrid::kCells), stale_(kvo::MapGrid::kCells, false) {
    setObjectName(QStringLiteral("grid"));
    setGeometry(0, 0, kvo::kMapWidth, kGridHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &MapView::regionChanged, this, qOverload<const QRect&>(&QWidget::update));
}

void MapView::storeCellPicture(int cell, const kvo::TilePicture& picture) {
    kvo::TilePicture& held = cells_.at(cell - 1);
    if (held.keyed().cacheKey() != picture.keyed().cacheKey()) stale_[cell - 1] = true;
    held = picture;
}

void MapView::setCellPicture(int cell, const kvo::TilePicture& picture) {
    storeCellPicture(cell, picture);
    emit regionChanged(cellRect(cell));
}

void MapView::setCellPictures(
    const std::function<const kvo::TilePicture&(int cell)>& pictureOf) {
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell) storeCellPicture(cell, pictureOf(cell));
    emit regionChanged(QRect(0, 0, kvo::kMapWidth, kvo::kMapHeight));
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

void MapView::refreshScene(const QRect& exposed) {
    const auto lookup = [this](int cell) { return cellPicture(cell); };
    const qreal ratio = devicePixelRatioF();
    if (scene_.size() != size() * ratio || scene_.devicePixelRatio() != ratio) {
        scene_ = QImage(size() * ratio, QImage::Format_RGB32);
        scene_.setDevicePixelRatio(ratio);
        QPainter painter(&scene_);
        kvo::drawMapScene(painter, rect(), lookup);
        std::fill(stale_.begin(), stale_.end(), false);
        return;
    }
    QPainter painter(&scene_);
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell) {
        if (!stale_[cell - 1] || !cellRect(cell).intersects(exposed)) continue;
        kvo::drawMapScene(painter, cellRect(cell), lookup);
        stale_[cell - 1] = false;
    }
}

void MapView::paintEvent(QPaintEvent* event) {
    refreshScene(event->rect());
    const QRect exposed = event->rect();
    const qreal ratio = scene_.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(QRectF(exposed), scene_,
                      QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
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
