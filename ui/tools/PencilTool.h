#pragma once
// The pencil: a press paints the cell under the pointer with the current tile, and moving with
// the button held paints every cell on the way, however fast the pointer goes. Shift with the
// press draws a straight line from the cell painted last. One stroke is one undo step.

#include "tools/Tool.h"

namespace kvo::ui {

class PencilTool : public Tool {
    Q_OBJECT
public:
    explicit PencilTool(MapDocument& document);

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
    void move(kvo::CellPlace place, bool dragging) override;
    void release(kvo::CellPlace place) override;
    bool cancel() override;

protected:
    // For a tool that strokes as the pencil does: its own description.
    PencilTool(MapDocument& document, ToolDescription description)
        : Tool(document, std::move(description)) {}
    // Paints `cells`, the ones the pointer passed in order, as part of stroke `stroke`; a tool
    // that strokes as the pencil does but paints otherwise puts its own painting here.
    virtual void paint(const std::vector<int>& cells, int stroke);

private:
    void stroke(const std::vector<int>& cells);

    int stroke_ = 0; // 0 between strokes
    kvo::CellPlace pointer_;
    std::optional<kvo::CellPlace> lastPainted_;
};

} // namespace kvo::ui
