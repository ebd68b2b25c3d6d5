#include "tools/Tool.h"

namespace kvo::ui {

void Tool::move(kvo::CellPlace, bool) {}

void Tool::release(kvo::CellPlace) {}

bool Tool::cancel() { return false; }

std::optional<kvo::CellArea> Tool::overlayArea() const { return std::nullopt; }

void Tool::drawOverlay(OverlayPainter&) const {}

} // namespace kvo::ui
