#pragma once
// A paste on its way: the block follows the pointer, its top-left tile at the cell under it and
// what falls off the map left out, until a press lays it there as one undo step.

#include "tools/Tool.h"

#include "kvo/TileBlock.h"

namespace kvo::ui {

class PasteTool : public Tool {
    Q_OBJECT
public:
    explicit PasteTool(MapDocument& document);

    // The block to paste, shown at `at` when the pointer is over the map.
    void start(kvo::TileBlock block, std::optional<kvo::CellPlace> at);

    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) override;
    void move(kvo::CellPlace place, bool dragging) override;
    bool cancel() override;
    std::optional<kvo::CellArea> overlayArea() const override;
    void drawOverlay(OverlayPainter& painter) const override;

signals:
    // The block has been laid, or the paste given up.
    void finished();

private:
    void finish();
    const kvo::MapSize& size() const;

    kvo::TileBlock block_;
    std::optional<kvo::CellPlace> topLeft_;
};

} // namespace kvo::ui
