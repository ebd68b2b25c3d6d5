#pragma once
// A rectangle of cells dragged out from the cell pressed to the cell under the pointer, the
// pointer's place brought onto the map: what the rectangle and the selection tools share.

#include "kvo/MapShapes.h"

#include <optional>

namespace kvo::ui {

class AreaDrag {
public:
    // Starts at `place` when it lies on the map of `size`; false otherwise.
    bool start(kvo::CellPlace place, const kvo::MapSize& size);
    // The pointer is at `place`; true when the rectangle has changed.
    bool follow(kvo::CellPlace place);
    // The rectangle dragged so far, which the drag gives up.
    std::optional<kvo::CellArea> finish();
    bool active() const { return anchor_.has_value(); }
    std::optional<kvo::CellArea> area() const;

private:
    std::optional<kvo::CellPlace> anchor_;
    kvo::CellPlace pointer_;
    kvo::MapSize size_;
};

} // namespace kvo::ui
