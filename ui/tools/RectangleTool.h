#pragma once
// The rectangle: press, drag and release fill the rectangle between the two cells with the
// current tile, one undo step; its outline shows while dragging, and Esc ends it unfilled.

#include "tools/AreaDrag.h"
#include "tools/Tool.h"

namespace kvo::ui {

class RectangleTool : public Tool {
    Q_OBJECT
public:
    explicit RectangleTool(MapDocument& document);

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
    void move(kvo::CellPlace place, bool dragging) override;
    void release(kvo::CellPlace place) override;
    bool cancel() override;
    std::optional<kvo::CellArea> overlayArea() const override { return drag_.area(); }
    void drawOverlay(OverlayPainter& painter) const override;

private:
    AreaDrag drag_;
};

} // namespace kvo::ui
