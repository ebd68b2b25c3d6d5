#pragma once
// The part of the map the client area shows, and at which zoom: the map's point under an anchor
// stays where it is while the zoom changes, the whole map keeps fitting the view's width as the
// window is resized and as a map of another width (a level of several maps) comes, the rows' bar
// moves a tall map up and down in its band, and the outline of the cell under the pointer follows a
// map that moves under a pointer standing still.

#include "MapZoom.h"

#include <QObject>
#include <QPoint>

#include <optional>

namespace kvo::ui {

class CommandGuard;
struct MainControls;

class MapViewport : public QObject {
    Q_OBJECT
public:
    // The Ctrl+wheel's zoom runs through `guard`, as an entry point.
    MapViewport(MainControls& controls, CommandGuard& guard, QObject* parent);

    ZoomStep zoom() const { return zoom_; }
    // The map shows at `step`; the map's point under `anchor` (in the client area's visible
    // part; the middle of the map's band when none is given) stays where it is.
    void zoomTo(ZoomStep step, std::optional<QPoint> anchor = std::nullopt);
    // `steps` fixed steps larger (positive) or smaller (negative), as far as there are any.
    void zoomBy(int steps, std::optional<QPoint> anchor = std::nullopt);
    // The columns of the map shown.
    int mapColumns() const;

signals:
    void zoomChanged(ZoomStep step);
    // A map of another width shows now.
    void mapWidthChanged();
    // The surface has moved sideways or taken another size.
    void moved();

private:
    // The width the whole map may take: the view's, but for what the surface holds right of it.
    int mapRoom() const;
    // The surface, the end of the map and the rows' bar take the map's size at the zoom now.
    void fitToMap();

    MainControls& controls_;
    ZoomStep zoom_ = ZoomStep::Actual;
};

} // namespace kvo::ui
