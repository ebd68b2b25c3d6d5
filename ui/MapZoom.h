#pragma once
// The zoom steps of the map view: 25 %, 50 %, 100 % and 200 % of the 32-pixel cells, and the
// whole map, as large as the room across the view lets it be, up to 100 %.

#include <optional>

namespace kvo::ui {

enum class ZoomStep { Quarter, Half, Actual, Double, WholeMap };

// The side of a cell on screen at `step` when a map of `columns` has `room` pixels across.
int cellSideAt(ZoomStep step, int room, int columns);

// The fixed step next larger (`direction` 1) or smaller (-1) than cells of `side` pixels, or
// none past the largest or smallest.
std::optional<ZoomStep> nextStep(int side, int direction);

} // namespace kvo::ui
