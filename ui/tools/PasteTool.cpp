#include "tools/PasteTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

// Chosen by Colar, not by an item, a key or a button of its own.
PasteTool::PasteTool(MapDocument& document) : Tool(document, {"Colar", "", "", "", "", {}}) {}

void PasteTool::start(kvo::TileBlock block, std::optional<kvo::CellPlace> at, PastedCells cells) {
    block_ = std::move(block);
    cells_ = cells;
    topLeft_ = at && at->onMap(size()) ? at : std::nullopt;
    emit overlayChanged();
}

// A block of empty cells laid over the map changes nothing and makes no step; it is selected
// all the same.
void PasteTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (!place.onMap(size())) return;
    std::vector<CellChange> laid = laidAt(place);
    const kvo::CellArea area = block_.areaAt(place, size());
    finish();
    if (!laid.empty()) document().edit(stepName(), std::move(laid));
    document().select(area);
}

std::vector<CellChange> PasteTool::laidAt(kvo::CellPlace topLeft) const {
    std::vector<CellChange> laid = block_.laidAt(topLeft, size());
    if (cells_ == PastedCells::NonEmpty)
        std::erase_if(laid, [](const CellChange& change) { return change.tile == 0; });
    return laid;
}

void PasteTool::move(kvo::CellPlace place, bool) {
    if (!place.onMap(size()) || place == topLeft_) return;
    topLeft_ = place;
    emit overlayChanged();
}

bool PasteTool::cancel() {
    finish();
    return true;
}

const kvo::MapSize& PasteTool::size() const { return document().grid().size(); }

void PasteTool::finish() {
    topLeft_.reset();
    emit overlayChanged();
    emit finished();
}

std::optional<kvo::CellArea> PasteTool::overlayArea() const {
    if (!topLeft_) return std::nullopt;
    return block_.areaAt(*topLeft_, size());
}

void PasteTool::drawOverlay(OverlayPainter& painter) const {
    if (!topLeft_) return;
    for (const CellChange& laid : laidAt(*topLeft_))
        painter.tile(laid);
    painter.outline(block_.areaAt(*topLeft_, size()));
}

} // namespace kvo::ui
