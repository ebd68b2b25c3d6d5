#pragma once
// A paste on its way: the block follows the pointer, its top-left tile at the cell under it and
// what falls off the map left out, until a press lays it there as one undo step; the block laid
// is then the selection. Either every cell of the block is laid, or only those that hold a tile
// other than 0, the cells under the others keeping what they hold (and showing it meanwhile).

#include "tools/Tool.h"

#include "kvo/TileBlock.h"

namespace kvo::ui {

// Which of a block's cells a paste lays: all (Colar), or those holding another tile than 0
// (Colar sem blocos vazios).
enum class PastedCells { All, NonEmpty };

class PasteTool : public Tool {
    Q_OBJECT
public:
    explicit PasteTool(MapDocument& document);

    // The block to paste, shown at `at` when the pointer is over the map.
    void start(kvo::TileBlock block, std::optional<kvo::CellPlace> at, PastedCells cells);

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
    // The cells the block lays with its top-left tile at `topLeft`, each with its tile.
    std::vector<kvo::CellChange> laidAt(kvo::CellPlace topLeft) const;

    kvo::TileBlock block_;
    PastedCells cells_ = PastedCells::All;
    std::optional<kvo::CellPlace> topLeft_;
};

} // namespace kvo::ui
