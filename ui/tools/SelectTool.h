#pragma once
// The selection: press, drag and release select the rectangle between the two cells, which
// shows as it grows; the document keeps it for copying, cutting and clearing.

#include "tools/AreaDrag.h"
#include "tools/Tool.h"

namespace kvo::ui {

class SelectTool : public Tool {
    Q_OBJECT
public:
    explicit SelectTool(MapDocument& document);

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
    void move(kvo::CellPlace place, bool dragging) override;
    void release(kvo::CellPlace place) override;
    bool cancel() override;

private:
    AreaDrag drag_;
};

} // namespace kvo::ui
