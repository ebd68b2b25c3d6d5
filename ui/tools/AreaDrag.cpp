#include "tools/AreaDrag.h"

namespace kvo::ui {

bool AreaDrag::start(kvo::CellPlace place, const kvo::MapSize& size) {
    anchor_.reset();
    if (!place.onMap(size)) return false;
    size_ = size;
    anchor_ = place;
    pointer_ = place;
    return true;
}

bool AreaDrag::follow(kvo::CellPlace place) {
    if (!anchor_) return false;
    const std::optional<kvo::CellArea> before = area();
    pointer_ = place;
    return area() != before;
}

std::optional<kvo::CellArea> AreaDrag::finish() {
    const std::optional<kvo::CellArea> dragged = area();
    anchor_.reset();
    return dragged;
}

std::optional<kvo::CellArea> AreaDrag::area() const {
    if (!anchor_) return std::nullopt;
    return kvo::CellArea::spanning(*anchor_, pointer_, size_);
}

} // namespace kvo::ui
