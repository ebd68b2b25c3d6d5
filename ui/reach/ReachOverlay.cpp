#include "reach/ReachOverlay.h"

#include "MapView.h"
#include "reach/PlayabilityCheck.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kvo::ui {
namespace {

const QColor kPathColour(255, 214, 0);
const QColor kPathEdge(0, 0, 0, 170);
const QColor kStartColour(0, 176, 0);
const QColor kRingColour(230, 0, 0);
const QColor kHatchColour(120, 0, 150);
const QColor kRunEndColour(230, 0, 0);

// Diagonal lines a quarter of a cell apart, so that the hatching of neighbouring cells meets.
QBrush hatchBrush(int side) {
    const int step = std::max(4, side / 4);
    QImage tile(step, step, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kHatchColour, std::max(1.0, side / 20.0)));
    // The line and its copies one tile away each way, so that the tile repeats seamlessly.
    for (int shift : {-step, 0, step})
        painter.drawLine(QPointF(shift, step), QPointF(shift + step, 0));
    painter.end();
    return QBrush(tile);
}

void drawFlag(QPainter& painter, const QRect& cell) {
    const int squares = 4;
    const int square = std::max(1, cell.width() * 3 / 4 / squares);
    const QRect flag(cell.center() - QPoint(square * squares / 2, square * squares / 2),
                     QSize(square * squares, square * squares));
    painter.fillRect(flag.adjusted(-1, -1, 1, 1), Qt::black);
    for (int row = 0; row < squares; ++row)
        for (int column = (row + 1) % 2; column < squares; column += 2)
            painter.fillRect(flag.left() + column * square, flag.top() + row * square, square,
                             square, Qt::white);
}

} // namespace

ReachFigures ReachFigures::of(const kvo::Reach& reach) {
    ReachFigures figures;
    figures.path = reach.pathCells();
    figures.finish = reach.finish();
    for (const kvo::Bonus& bonus : reach.bonuses)
        if (!bonus.reachable) figures.unreachableBonuses.push_back(bonus.cell);
    for (const kvo::DeadEnd& deadEnd : reach.deadEnds)
        figures.deadEnds.insert(figures.deadEnds.end(), deadEnd.cells.begin(), deadEnd.cells.end());
    if (reach.runEnd && reach.runEnd->cause != kvo::RunEndCause::Unknown)
        figures.runEnd = std::pair(reach.runEnd->first, reach.runEnd->last);
    return figures;
}

ReachOverlay::ReachOverlay(MapView& view, const PlayabilityCheck& check)
    : QWidget(&view), view_(view) {
    setObjectName(QStringLiteral("reachOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view.rect());
    view.installEventFilter(this);
    connect(&check, &PlayabilityCheck::checked, this, [this, &check] { follow(check); });
    connect(&check, &PlayabilityCheck::switched, this, &QWidget::setVisible);
    follow(check);
    setVisible(check.isOn());
}

// A new answer repaints the overlay only where it shows something else.
void ReachOverlay::follow(const PlayabilityCheck& check) {
    setGeometry(view_.rect()); // a view not shown yet learns of its new size only when shown
    ReachFigures figures = check.reach() ? ReachFigures::of(*check.reach()) : ReachFigures();
    if (figures == figures_) return;
    figures_ = std::move(figures);
    update();
}

bool ReachOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Resize) setGeometry(view_.rect());
    return QWidget::eventFilter(watched, event);
}

QRect ReachOverlay::cellRect(kvo::LevelCell cell) const {
    const int side = view_.cellSide();
    return QRect(cell.column * side, cell.row * side, side, side);
}

QPointF ReachOverlay::centreOf(kvo::LevelCell cell) const {
    return QRectF(cellRect(cell)).center();
}

void ReachOverlay::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    const int side = view_.cellSide();
    QPainter painter(this);
    painter.setClipRect(exposed);
    if (!figures_.deadEnds.empty()) {
        const QBrush hatch = hatchBrush(side);
        for (const kvo::LevelCell& cell : figures_.deadEnds)
            if (const QRect rect = cellRect(cell); rect.intersects(exposed))
                painter.fillRect(rect, hatch);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (figures_.runEnd) {
        const QRect box = cellRect(figures_.runEnd->first) | cellRect(figures_.runEnd->second);
        const qreal width = std::max(2.0, side / 10.0);
        painter.setPen(QPen(kRunEndColour, width, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(box).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    if (figures_.path.size() > 1) {
        QPainterPath line(centreOf(figures_.path.front()));
        for (std::size_t k = 1; k < figures_.path.size(); ++k)
            line.lineTo(centreOf(figures_.path[k]));
        const qreal width = std::max(1.5, side * 3 / 32.0);
        painter.strokePath(line,
                           QPen(kPathEdge, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(line,
                           QPen(kPathColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    const qreal ringWidth = std::max(1.5, side / 12.0);
    painter.setPen(QPen(kRingColour, ringWidth));
    painter.setBrush(Qt::NoBrush);
    for (const kvo::LevelCell& bonus : figures_.unreachableBonuses)
        painter.drawEllipse(
            QRectF(cellRect(bonus))
                .adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));
    if (!figures_.path.empty()) {
        const qreal radius = side * 0.28;
        painter.setPen(QPen(Qt::white, std::max(1.0, side / 20.0)));
        painter.setBrush(kStartColour);
        painter.drawEllipse(centreOf(figures_.path.front()), radius, radius);
    }
    if (figures_.finish) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawFlag(painter, cellRect(*figures_.finish));
    }
}

} // namespace kvo::ui
