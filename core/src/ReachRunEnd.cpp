#include "ReachRunEnd.h"

#include <algorithm>

namespace kvo::reach {

namespace {

bool isSolid(Material m) { return m == Material::Solid || m == Material::Spike; }

// How a fall from the open anchor `row`, `column` ends, and the row of its last anchor.
struct Fall {
    enum class Into { Place, Bottom, Lava, Spike } into;
    int lastRow;
};

Fall fallFrom(const Ground& ground, int row, int column) {
    for (;; ++row) {
        if (ground.isPlace(ground.index(row, column))) return {Fall::Into::Place, row};
        if (row + 1 == ground.height()) return {Fall::Into::Bottom, row};
        if (ground.fit(row + 1, column) != Fit::Open)
            return {ground.material(row + 1, column) == Material::Lava ? Fall::Into::Lava
                                                                       : Fall::Into::Spike,
                    row};
    }
}

// Row `row` from `column` on, as far as its cells are of `material`.
RunEnd runAlong(const Ground& ground, RunEnd end, RunEndCause cause, int row, int column,
                Material material) {
    int last = column;
    while (last + 1 < ground.width() && ground.material(row, last + 1) == material)
        ++last;
    end.cause = cause;
    end.first = {row, column};
    end.last = {row, last};
    return end;
}

// The columns from `column` on in which a step at `row` falls to below the bottom row.
RunEnd gapFrom(const Ground& ground, RunEnd end, int row, int column) {
    int last = column;
    while (last + 1 < ground.width() && ground.fit(row, last + 1) == Fit::Open &&
           fallFrom(ground, row, last + 1).into == Fall::Into::Bottom)
        ++last;
    end.cause = last + 1 == ground.width() ? RunEndCause::Bottom : RunEndCause::Gap;
    end.first = {row, column};
    end.last = {row, last};
    return end;
}

// What a player blocked at `row` in `column` meets: a wall up from its anchor, or a solid over
// it that leaves too little room.
RunEnd blockage(const Ground& ground, RunEnd end, int row, int column, int playerHeight) {
    if (isSolid(ground.material(row, column))) {
        int top = row;
        while (top > 0 && isSolid(ground.material(top - 1, column)))
            --top;
        end.cause = RunEndCause::Wall;
        end.first = {top, column};
        end.last = {row, column};
        return end;
    }
    int r = row - 1;
    while (r > row - playerHeight && !isSolid(ground.material(r, column)))
        --r;
    end.cause = RunEndCause::LowCeiling;
    end.first = end.last = {r, column};
    return end;
}

// The lowest row of `column` whose cell is set in `cells`, or -1.
int lowestIn(const Ground& ground, const std::vector<std::uint8_t>& cells, int column) {
    for (int row = ground.height() - 1; row >= 0; --row)
        if (cells[static_cast<std::size_t>(ground.index(row, column))]) return row;
    return -1;
}

} // namespace

RunEnd runEndOf(const Ground& ground, const std::vector<std::uint8_t>& reached,
                const std::vector<std::uint8_t>& passedAnchors, int playerHeight) {
    RunEnd end;
    for (int cell = 0; cell < ground.cells(); ++cell)
        if (passedAnchors[static_cast<std::size_t>(cell)])
            end.column = std::max(end.column, ground.columnOf(cell));
    int row = lowestIn(ground, reached, end.column);
    if (row < 0) row = lowestIn(ground, passedAnchors, end.column);
    const int next = end.column + 1;
    end.cause = RunEndCause::Unknown;
    end.first = end.last = {row, next};
    switch (ground.fit(row, next)) {
    case Fit::Blocked:
        return blockage(ground, end, row, next, playerHeight);
    case Fit::Deadly: {
        int lava = row;
        while (ground.material(lava, next) != Material::Lava)
            --lava;
        return runAlong(ground, end, RunEndCause::Lava, lava, next, Material::Lava);
    }
    case Fit::Open:
        break;
    }
    const Fall fall = fallFrom(ground, row, next);
    switch (fall.into) {
    case Fall::Into::Place:
        return end;
    case Fall::Into::Bottom:
        return gapFrom(ground, end, row, next);
    case Fall::Into::Lava:
        return runAlong(ground, end, RunEndCause::Lava, fall.lastRow + 1, next, Material::Lava);
    case Fall::Into::Spike:
        break;
    }
    return runAlong(ground, end, RunEndCause::Spikes, fall.lastRow + 1, next, Material::Spike);
}

} // namespace kvo::reach
