#include "tools/PasteTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

// Chosen by Colar, not by an item, a key or a button of its own.
PasteTool::PasteTool(MapDocument& document) : Tool(document, {"Colar", "", "", "", "", {}}) {}

void PasteTool::start(kvo::TileBlock block, std::optional<kvo::CellPlace> at) {
    block_ = std::move(block);
    topLeft_ = at && at->onMap(size()) ? at : std::nullopt;
    emit overlayChanged();
}

void PasteTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (!place.onMap(size())) return;
    const kvo::TileBlock laid = std::move(block_);
    finish();
    document().edit(stepName(), laid.laidAt(place, size()));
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
    for (const CellChange& laid : block_.laidAt(*topLeft_, size()))
        painter.tile(laid);
    painter.outline(block_.areaAt(*topLeft_, size()));
}

} // namespace kvo::ui
