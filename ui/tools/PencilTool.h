#pragma once
// The pencil: a click on a cell, a press and release of the left button on that same cell,
// paints it with the current tile.

#include "tools/Tool.h"

#include <optional>

namespace kvo::ui {

class MapDocument;

class PencilTool : public Tool {
    Q_OBJECT
public:
    explicit PencilTool(MapDocument& document) : document_(document) {}

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
    void release(kvo::CellPlace place) override;

private:
    MapDocument& document_;
    std::optional<kvo::CellPlace> pressed_;
};

} // namespace kvo::ui
