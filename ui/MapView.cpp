#include "MapView.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"
#include "kvo/TilePalette.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace kvo::ui {
namespace {
constexpr int kDesignSide = kvo::MapGrid::kCellPixels;
// The hover outline and a tool's frame: a dark line along the edge and a white one inside it,
// so they show on light and dark tiles alike.
const QColor kOutlineOuter(0, 0, 128);
const QColor kOutlineInner(255, 255, 255);
// The selection's frame: black dashes over a white line.
constexpr int kDash = 4;
// The line between two maps of a level, over the grid line of the last column of the left one:
// a violet that no tile's picture holds.
const QColor kSeamColour(150, 0, 200);

// The pixels along the edge of `area`, filled: a pen's rectangle is drawn pixel by pixel.
void drawEdge(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.fillRect(area.left(), area.top(), area.width(), 1, colour);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, colour);
    painter.fillRect(area.left(), area.top() + 1, 1, area.height() - 2, colour);
    painter.fillRect(area.right(), area.top() + 1, 1, area.height() - 2, colour);
}

void drawOutline(QPainter& painter, const QRect& area) {
    drawEdge(painter, area, kOutlineOuter);
    drawEdge(painter, area.adjusted(1, 1, -1, -1), kOutlineInner);
}

void drawSelectionFrame(QPainter& painter, const QRect& area) {
    const QRect edge = area.adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    painter.drawRect(edge);
    QPen dashes(Qt::black);
    dashes.setDashPattern({qreal(kDash), qreal(kDash)});
    painter.setPen(dashes);
    painter.drawRect(edge);
}

} // namespace

// Draws a tool's overlay into a paint of the view.
class ViewOverlayPainter final : public OverlayPainter {
public:
    ViewOverlayPainter(MapView& view, QPainter& painter) : view_(view), painter_(painter) {}
    void outline(const kvo::CellArea& area) override {
        drawOutline(painter_, view_.shownRect(area));
    }
    void tile(const kvo::CellChange& laid) override {
        painter_.drawImage(view_.shownRect(laid.cell).topLeft(),
                           view_.cells_.tileOf(view_.palette_.picture(laid.tile)));
    }

private:
    MapView& view_;
    QPainter& painter_;
};

MapView::MapView(QWidget* parent, const kvo::TilePalette& palette)
    : QWidget(parent), palette_(palette), cells_(size_.cells()), cellSide_(0) {
    setObjectName(QStringLiteral("grid"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCellSide(kDesignSide);
}

void MapView::setCellPictures(const std::vector<int>& cells, const kvo::MapGrid& grid) {
    if (cells.empty()) return;
    if (grid.size() != size_) resizeMap(grid.size());
    cells_.hold(cells, grid, palette_);
    // As many cells as the map holds, or more, are taken for all of it: a repaint of more than
    // changed is never wrong, and a level's read need not measure each of its cells.
    QRect changed;
    if (cells.size() >= std::size_t(size_.cells()))
        changed = rect();
    else
        for (int cell : cells)
            changed |= shownRect(cell);
    repaintSoon(changed);
    emit regionChanged(changed);
}

void MapView::setEveryCellPicture(const kvo::MapGrid& grid) {
    if (grid.size() != size_) resizeMap(grid.size());
    cells_.holdEvery(grid, palette_);
    repaintSoon(rect());
    emit regionChanged(rect());
}

const kvo::TilePicture* MapView::cellPicture(int cell) const {
    const kvo::TilePicture& picture = cells_.picture(cell - 1);
    return picture.isNull() ? nullptr : &picture;
}

void MapView::setCellSide(int side) {
    if (side == cellSide_) return;
    cellSide_ = side;
    cells_.setSide(side);
    setGeometry(x(), y(), size_.columns() * side, size_.rows() * side + 1);
    update();
}

void MapView::resizeMap(const kvo::MapSize& size) {
    size_ = size;
    cells_ = CellPictures(size.cells());
    cells_.setSide(cellSide_);
    hoveredCell_ = 0;
    setGeometry(x(), y(), size_.columns() * cellSide_, size_.rows() * cellSide_ + 1);
    update();
    emit mapResized();
}

QRect MapView::shownRect(int cell) const {
    return QRect(cellSide_ * (size_.columnOf(cell) - 1), cellSide_ * (size_.rowOf(cell) - 1),
                 cellSide_, cellSide_);
}

QRect MapView::shownRect(const kvo::CellArea& area) const {
    return QRect(cellSide_ * (area.left - 1), cellSide_ * (area.top - 1),
                 cellSide_ * area.columns(), cellSide_ * area.rows());
}

kvo::CellPlace MapView::placeAt(QPoint point) const {
    const auto lineOf = [this](int pixel) {
        return (pixel < 0 ? pixel - cellSide_ + 1 : pixel) / cellSide_ + 1;
    };
    return {lineOf(point.y()), lineOf(point.x())};
}

int MapView::cellAt(QPoint point) const {
    const kvo::CellPlace place = placeAt(point);
    return place.onMap(size_) ? place.cell(size_) : 0;
}

void MapView::paintEvent(QPaintEvent* event) {
    asked_ = QRect();
    const QRect exposed = event->rect();
    const QRect map(0, 0, size_.columns() * cellSide_, size_.rows() * cellSide_);
    QPainter painter(this);
    // The grid's last row, below the cells, lets the sky show.
    painter.fillRect(exposed.intersected(QRect(0, map.height(), width(), height())), kvo::kSkyBlue);
    const QRect area = exposed.intersected(map);
    if (area.isEmpty()) return;
    for (int row = area.top() / cellSide_; row <= area.bottom() / cellSide_; ++row)
        for (int column = area.left() / cellSide_; column <= area.right() / cellSide_; ++column)
            painter.drawImage(QPoint(cellSide_ * column, cellSide_ * row),
                              cells_.tile(size_.columns() * row + column));
    drawSeams(painter, area);
    if (selection_ && exposed.intersects(shownRect(*selection_)))
        drawSelectionFrame(painter, shownRect(*selection_));
    if (overlayArea_ && drawOverlay_ && exposed.intersects(shownRect(*overlayArea_))) {
        ViewOverlayPainter overlay(*this, painter);
        drawOverlay_(overlay);
    }
    if (hoveredCell_ != 0 && exposed.intersects(shownRect(hoveredCell_)))
        drawOutline(painter, shownRect(hoveredCell_));
}

QList<QRect> MapView::seams() const {
    QList<QRect> lines;
    const int width = kvo::MapSize::kMapColumns * cellSide_;
    for (int right = width; right < size_.columns() * cellSide_; right += width)
        lines << QRect(right - 1, 0, 1, size_.rows() * cellSide_);
    return lines;
}

void MapView::drawSeams(QPainter& painter, const QRect& area) const {
    for (const QRect& seam : seams())
        if (seam.intersects(area)) painter.fillRect(seam.intersected(area), kSeamColour);
}

void MapView::showSelection(const std::optional<kvo::CellArea>& area) {
    repaintAreas(selection_, area);
    selection_ = area;
}

void MapView::setOverlay(std::function<void(OverlayPainter&)> draw) {
    drawOverlay_ = std::move(draw);
}

void MapView::showOverlay(const std::optional<kvo::CellArea>& area) {
    repaintAreas(overlayArea_, area);
    overlayArea_ = area;
}

void MapView::repaintAreas(const std::optional<kvo::CellArea>& before,
                           const std::optional<kvo::CellArea>& after) {
    if (before) repaintSoon(shownRect(*before));
    if (after) repaintSoon(shownRect(*after));
}

// Qt repaints the union of what it is asked, a clip of many rectangles through which every tile
// is copied span by span; asked as one rectangle, it copies each tile row by row. And the move
// that paints the cell under the outline asks nothing more.
void MapView::repaintSoon(const QRect& area) {
    if (area.isEmpty() || asked_.contains(area)) return;
    asked_ |= area;
    update(asked_);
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
    if (hoveredCell_ != 0) repaintSoon(shownRect(hoveredCell_));
    hoveredCell_ = cell;
    if (cell != 0) repaintSoon(shownRect(cell));
    emit hoveredCellChanged(cell);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        emit pressed(placeAt(at), event->modifiers());
    else if (event->button() == Qt::RightButton && cellAt(at) != 0)
        emit picked(cellAt(at));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(placeAt(event->position().toPoint()));
}

} // namespace kvo::ui
