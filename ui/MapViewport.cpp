#include "MapViewport.h"

#include "ClientArea.h"
#include "MainControls.h"
#include "MapView.h"
#include "machinery/CommandGuard.h"

#include <QScrollBar>

namespace kvo::ui {

MapViewport::MapViewport(MainControls& controls, CommandGuard& guard, QObject* parent)
    : QObject(parent), controls_(controls) {
    ClientArea* area = controls.clientArea;
    MapView* view = controls.mapView;
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &MapViewport::moved);
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, view, &MapView::followPointer);
    connect(area->rowBar(), &QScrollBar::valueChanged, view, [view](int value) {
        view->move(0, -value);
        view->followPointer();
    });
    connectGuarded(guard, area, &ClientArea::zoomTurned, this,
                   [this](int notches, QPoint at) { zoomBy(notches, at); });
    connect(view, &MapView::mapResized, this, [this] {
        fitToMap();
        emit mapWidthChanged();
    });
    connect(area, &ClientArea::resized, this, [this] {
        if (zoom_ == ZoomStep::WholeMap &&
            controls_.mapView->cellSide() != cellSideAt(zoom_, mapRoom(), mapColumns()))
            zoomTo(ZoomStep::WholeMap, QPoint());
    });
}

void MapViewport::zoomTo(ZoomStep step, std::optional<QPoint> anchor) {
    ClientArea& area = *controls_.clientArea;
    QScrollBar* columns = area.horizontalScrollBar();
    QScrollBar* rows = area.rowBar();
    const QPoint at =
        anchor.value_or(QPoint(area.viewport()->width() / 2, ClientArea::kMapBandHeight / 2));
    const double before = controls_.mapView->cellSide();
    const QPointF onMap((at.x() + columns->value()) / before, (at.y() + rows->value()) / before);
    zoom_ = step;
    fitToMap();
    const int side = controls_.mapView->cellSide();
    columns->setValue(qRound(onMap.x() * side) - at.x());
    rows->setValue(qRound(onMap.y() * side) - at.y());
    emit moved();
    emit zoomChanged(step);
}

void MapViewport::fitToMap() {
    const int side = cellSideAt(zoom_, mapRoom(), mapColumns());
    fitControlsToMap(controls_, side);
    controls_.clientArea->setMapHeight(controls_.mapView->height(), side);
    emit moved();
}

int MapViewport::mapColumns() const { return controls_.mapView->mapSize().columns(); }

int MapViewport::mapRoom() const {
    return controls_.clientArea->viewport()->width() - kEndBlockGap - kEndBlockWidth;
}

void MapViewport::zoomBy(int steps, std::optional<QPoint> anchor) {
    const int direction = steps > 0 ? 1 : -1;
    for (int k = 0; k != steps; k += direction)
        if (const auto step = nextStep(controls_.mapView->cellSide(), direction))
            zoomTo(*step, anchor);
}

} // namespace kvo::ui
