#pragma once
// An editing tool: the map view reports the left button's press, every move of the pointer and
// the release, each at the place of the cell under the pointer (a place off the map when the
// pointer has left it), and the tool edits the map document.

#include "kvo/MapShapes.h"

#include <QObject>

namespace kvo::ui {

class Tool : public QObject {
    Q_OBJECT
public:
    // The left button went down at `place`, with `modifiers` held.
    virtual void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) = 0;
    // The pointer moved to `place`, the left button held (`dragging`) or not.
    virtual void move(kvo::CellPlace place, bool dragging);
    // The left button came up at `place`.
    virtual void release(kvo::CellPlace place);
};

} // namespace kvo::ui
