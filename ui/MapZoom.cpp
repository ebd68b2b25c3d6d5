#include "MapZoom.h"

#include "kvo/MapGrid.h"

#include <algorithm>
#include <array>

namespace kvo::ui {
namespace {
constexpr int kActualSide = kvo::MapGrid::kCellPixels;
constexpr std::array<std::pair<ZoomStep, int>, 4> kFixed = {{{ZoomStep::Quarter, kActualSide / 4},
                                                             {ZoomStep::Half, kActualSide / 2},
                                                             {ZoomStep::Actual, kActualSide},
                                                             {ZoomStep::Double, kActualSide * 2}}};
} // namespace

int cellSideAt(ZoomStep step, int room, int columns) {
    for (const auto& [fixed, side] : kFixed)
        if (fixed == step) return side;
    return std::clamp(room / columns, 1, kActualSide);
}

std::optional<ZoomStep> nextStep(int side, int direction) {
    if (direction > 0) {
        for (const auto& [step, fixedSide] : kFixed)
            if (fixedSide > side) return step;
    } else {
        for (auto it = kFixed.rbegin(); it != kFixed.rend(); ++it)
            if (it->second < side) return it->first;
    }
    return std::nullopt;
}

} // namespace kvo::ui
