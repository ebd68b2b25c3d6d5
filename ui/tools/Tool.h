#pragma once
// An editing tool: the map view reports the left button's press, every move of the pointer and
// the release, each at the place of the cell under the pointer (a place off the map when the
// pointer has left it), and the tool edits the map document. While it works a tool may show
// something over the map, in the area it names; the view draws it through an OverlayPainter.

#include "kvo/MapShapes.h"

#include <QObject>

#include <optional>

namespace kvo::ui {

// What a tool may draw over the map view.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    // A frame along the edge of `area`.
    virtual void outline(const kvo::CellArea& area) = 0;
    // The cell `laid.cell` as it would show holding `laid.tile`.
    virtual void tile(const kvo::CellChange& laid) = 0;
};

class Tool : public QObject {
    Q_OBJECT
public:
    // The left button went down at `place`, with `modifiers` held.
    virtual void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) = 0;
    // The pointer moved to `place`, the left button held (`dragging`) or not.
    virtual void move(kvo::CellPlace place, bool dragging);
    // The left button came up at `place`.
    virtual void release(kvo::CellPlace place);
    // Whatever the tool is in the middle of ends here, with no edit of its own: Esc, or
    // another tool taking over. True when there was something to end.
    virtual bool cancel();

    // The cells the tool shows something over now, and the drawing of it.
    virtual std::optional<kvo::CellArea> overlayArea() const;
    virtual void drawOverlay(OverlayPainter& painter) const;

signals:
    // What overlayArea() names or what drawOverlay() draws has changed.
    void overlayChanged();
};

} // namespace kvo::ui
