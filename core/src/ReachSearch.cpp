#include "ReachSearch.h"

#include <numeric>

namespace kvo::reach {

namespace {

int stepOf(Heading heading) { return heading == Heading::Right ? 1 : -1; }

// The cell one step from `row`, `column` the way `heading` points.
LevelCell stepped(LevelCell from, Heading heading) {
    switch (heading) {
    case Heading::Right:
        return {from.row, from.column + 1};
    case Heading::Left:
        return {from.row, from.column - 1};
    case Heading::Up:
        return {from.row - 1, from.column};
    case Heading::Down:
        break;
    }
    return {from.row + 1, from.column};
}

template <typename Values>
auto& at(Values& values, int cell) {
    return values[static_cast<std::size_t>(cell)];
}

} // namespace

Search::Search(const Ground& ground, const ReachModel& model)
    : ground_(ground), jumpHeight_(model.jumpHeight), jumpLength_(model.jumpLength) {
    const auto cells = static_cast<std::size_t>(ground.cells());
    distance_.assign(cells, -1);
    parent_.assign(cells, -1);
    via_.assign(cells, MoveCode{});
    lastSource_.assign(cells, -1);
    passed_.assign(cells, 0);
    fallStart_.assign(cells, 0);
}

void Search::run(int start) {
    at(distance_, start) = 0;
    at(fallStart_, start) = 1;
    order_.push_back(start);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        edgeStart_.push_back(static_cast<int>(edges_.size()));
        if (ground_.isState(order_[k])) expand(order_[k]);
    }
    edgeStart_.push_back(static_cast<int>(edges_.size()));
}

void Search::expand(int from) {
    expandSideways(from, Heading::Right);
    expandSideways(from, Heading::Left);
    expandUpAndDown(from);
}

// The one-cell walk or swim, then the jumps that way: each height, then each length at it.
void Search::expandSideways(int from, Heading heading) {
    const LevelCell start = ground_.place(from);
    const int step = stepOf(heading);
    const MoveKind oneStep = ground_.inWater(from) ? MoveKind::Swim : MoveKind::Walk;
    if (ground_.fit(start.row, start.column + step) == Fit::Open)
        land(from, {oneStep, heading, 0, 1}, ground_.index(start.row, start.column + step));
    if (!ground_.canJump(from)) return;
    int highest = 0;
    for (int rise = 0; rise <= jumpHeight_; ++rise) {
        const int row = start.row - rise;
        // Rising into water or lava, or against a solid, ends every higher jump: the jumps
        // straight up have those.
        if (rise > 0 && (ground_.fit(row, start.column) != Fit::Open ||
                         ground_.inWater(ground_.index(row, start.column))))
            break;
        int farthest = 0;
        for (int across = 1; across <= jumpLength_ + 1; ++across) {
            const int column = start.column + step * across;
            // A solid cuts the jump, which then falls as the one before it; lava kills.
            if (ground_.fit(row, column) != Fit::Open) break;
            const int cell = ground_.index(row, column);
            const MoveCode code{MoveKind::Jump, heading, static_cast<std::uint8_t>(rise),
                                static_cast<std::uint8_t>(across)};
            if (land(from, code, cell)) farthest = across;
            if (ground_.inWater(cell)) break;
        }
        for (int across = 1; across <= farthest; ++across)
            at(passed_, ground_.index(row, start.column + step * across)) = 1;
        if (farthest > 0) highest = rise;
    }
    markRise(from, highest);
}

void Search::expandUpAndDown(int from) {
    const LevelCell start = ground_.place(from);
    if (ground_.inWater(from))
        for (const Heading heading : {Heading::Up, Heading::Down}) {
            const LevelCell to = stepped(start, heading);
            if (ground_.fit(to.row, to.column) == Fit::Open)
                land(from, {MoveKind::Swim, heading, 0, 0}, ground_.index(to.row, to.column));
        }
    if (!ground_.canJump(from)) return;
    for (int rise = 1; rise <= jumpHeight_; ++rise) {
        const int row = start.row - rise;
        if (ground_.fit(row, start.column) != Fit::Open) break;
        const int cell = ground_.index(row, start.column);
        land(from, {MoveKind::Jump, Heading::Up, static_cast<std::uint8_t>(rise), 0}, cell);
        if (ground_.inWater(cell)) break;
    }
    // A jump straight up falls back through the cells it rose through: the fall marks them.
}

bool Search::land(int from, MoveCode code, int fallFrom) {
    const int end = ground_.fallEnd(fallFrom);
    if (end == kDeath) return false;
    at(fallStart_, fallFrom) = 1;
    arrive(from, code, end);
    return true;
}

void Search::arrive(int from, MoveCode code, int end) {
    if (end == from) return;
    if (at(lastSource_, end) != from) {
        at(lastSource_, end) = from;
        edges_.push_back(end);
    }
    if (at(distance_, end) >= 0) return;
    at(distance_, end) = at(distance_, from) + 1;
    at(parent_, end) = from;
    at(via_, end) = code;
    order_.push_back(end);
}

void Search::markRise(int from, int rise) {
    const LevelCell start = ground_.place(from);
    for (int k = 1; k <= rise; ++k)
        at(passed_, ground_.index(start.row - k, start.column)) = 1;
}

std::vector<std::uint8_t> Search::leadingTo(const std::vector<int>& finishes) const {
    // The moves reversed: for each place, the places with a move ending there.
    std::vector<int> incomingStart(distance_.size() + 1, 0);
    for (const int end : edges_)
        ++at(incomingStart, end + 1);
    std::partial_sum(incomingStart.begin(), incomingStart.end(), incomingStart.begin());
    std::vector<int> incoming(edges_.size());
    std::vector<int> free(incomingStart.begin(), incomingStart.end() - 1);
    for (std::size_t k = 0; k < order_.size(); ++k)
        for (int e = edgeStart_[k]; e < edgeStart_[k + 1]; ++e)
            at(incoming, at(free, edges_[static_cast<std::size_t>(e)])++) = order_[k];

    std::vector<std::uint8_t> leads(distance_.size(), 0);
    std::vector<int> queue(finishes);
    for (const int cell : finishes)
        at(leads, cell) = 1;
    for (std::size_t k = 0; k < queue.size(); ++k)
        for (int e = at(incomingStart, queue[k]); e < at(incomingStart, queue[k] + 1); ++e) {
            const int source = at(incoming, e);
            if (at(leads, source)) continue;
            at(leads, source) = 1;
            queue.push_back(source);
        }
    return leads;
}

std::vector<std::uint8_t> Search::passedAnchors() const {
    std::vector<std::uint8_t> passed = passed_;
    // A fall passes every cell from where it starts down to the place it ends in.
    for (int column = 0; column < ground_.width(); ++column) {
        bool falling = false;
        for (int row = 0; row < ground_.height(); ++row) {
            const int cell = ground_.index(row, column);
            falling = falling || fallStart_[static_cast<std::size_t>(cell)];
            if (!falling) continue;
            at(passed, cell) = 1;
            falling = !ground_.isPlace(cell);
        }
    }
    return passed;
}

std::vector<LevelCell> traceMove(const Ground& ground, int from, MoveCode code) {
    std::vector<LevelCell> cells;
    LevelCell at = ground.place(from);
    const auto enter = [&](LevelCell cell) {
        at = cell;
        cells.push_back(cell);
        return ground.inWater(ground.index(cell.row, cell.column));
    };
    if (code.kind != MoveKind::Jump) {
        if (enter(stepped(at, code.heading))) return cells;
    } else {
        for (int k = 0; k < code.rise; ++k)
            if (enter(stepped(at, Heading::Up))) return cells;
        for (int k = 0; k < code.across; ++k)
            if (enter(stepped(at, code.heading))) return cells;
    }
    while (!ground.isPlace(ground.index(at.row, at.column)))
        enter(stepped(at, Heading::Down));
    return cells;
}

} // namespace kvo::reach
