#pragma once
// The fill: a press on a cell gives the current tile to every cell of its region, the cells
// that hold its tile and reach it through their edges. One undo step.

#include "tools/Tool.h"

namespace kvo::ui {

class FillTool : public Tool {
    Q_OBJECT
public:
    explicit FillTool(MapDocument& document);

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
};

} // namespace kvo::ui
