#pragma once
// The player's movement worked out the slow way, straight from the rules and cell by cell: each
// move simulated on its own, then a plain breadth-first search over them. The tests hold the
// check's answers against it; nothing here is shared with the check.

#include "kvo/Reachability.h"

#include <optional>
#include <set>
#include <vector>

namespace rules {

using kvo::Heading;
using kvo::LevelCell;
using kvo::LevelTiles;
using kvo::MoveKind;
using kvo::ReachModel;

enum class Stuff { Air, Block, Spike, Water, Lava, Beyond };

class Rules {
public:
    Rules(const LevelTiles& level, const ReachModel& model) : level_(level), model_(model) {}

    // Outside the sides and above the top row, a block; below the bottom row, nothing at all.
    Stuff stuff(int row, int column) const {
        if (column < 0 || column >= level_.width || row < 0) return Stuff::Block;
        if (row >= level_.height) return Stuff::Beyond;
        const int tile = level_.at(row, column);
        if (tile == 15) return Stuff::Spike;
        if ((tile >= 1 && tile <= 9)) return Stuff::Block;
        if (tile == 11 || tile == 12) return Stuff::Water;
        if (tile == 13 || tile == 14) return Stuff::Lava;
        return Stuff::Air;
    }
    bool solid(int row, int column) const {
        const Stuff s = stuff(row, column);
        return s == Stuff::Block || s == Stuff::Spike;
    }
    std::vector<LevelCell> body(LevelCell anchor) const {
        std::vector<LevelCell> cells;
        for (int k = 0; k < model_.playerHeight; ++k)
            cells.push_back({anchor.row - k, anchor.column});
        return cells;
    }
    bool fits(LevelCell anchor) const {
        for (const LevelCell c : body(anchor))
            if (solid(c.row, c.column)) return false;
        return true;
    }
    bool burns(LevelCell anchor) const {
        for (const LevelCell c : body(anchor))
            if (stuff(c.row, c.column) == Stuff::Lava) return true;
        return false;
    }
    bool isStand(LevelCell a) const {
        if (a.row >= level_.height || !fits(a)) return false;
        for (const LevelCell c : body(a))
            if (stuff(c.row, c.column) != Stuff::Air) return false;
        return stuff(a.row + 1, a.column) == Stuff::Block;
    }
    bool isWater(LevelCell a) const {
        return a.row < level_.height && fits(a) && !burns(a) &&
               stuff(a.row, a.column) == Stuff::Water;
    }
    bool isState(LevelCell a) const { return isStand(a) || isWater(a); }

    struct Outcome {
        enum class Kind { Impossible, Death, End } kind = Kind::Impossible;
        std::vector<LevelCell> cells; // the anchors after the first, as far as it got
        bool sideways = false;        // a jump that went sideways at all
        LevelCell last;               // where it ends: the start for a jump cut at once
        LevelCell end() const { return last; }
    };

    // Move `kind` heading `heading`, rising `rise` and going `across`, from the state `from`.
    Outcome simulate(LevelCell from, MoveKind kind, Heading heading, int rise, int across) const {
        Outcome out;
        const bool canJump =
            isStand(from) || (isWater(from) && stuff(from.row - 1, from.column) == Stuff::Air);
        if ((kind == MoveKind::Walk && !isStand(from)) ||
            (kind == MoveKind::Swim && !isWater(from)) || (kind == MoveKind::Jump && !canJump))
            return out;
        LevelCell at = from;
        enum class Step { Blocked, Died, Entered, InWater };
        const auto step = [&](LevelCell to) {
            if (to.row >= level_.height) return Step::Died;
            if (!fits(to)) return Step::Blocked;
            if (burns(to)) return Step::Died;
            at = to;
            out.cells.push_back(to);
            return isWater(to) ? Step::InWater : Step::Entered;
        };
        const auto toward = [](LevelCell c, Heading h) {
            switch (h) {
            case Heading::Right:
                return LevelCell{c.row, c.column + 1};
            case Heading::Left:
                return LevelCell{c.row, c.column - 1};
            case Heading::Up:
                return LevelCell{c.row - 1, c.column};
            case Heading::Down:
                break;
            }
            return LevelCell{c.row + 1, c.column};
        };
        const auto finish = [&](Step s) {
            out.kind = s == Step::Died ? Outcome::Kind::Death : Outcome::Kind::End;
            out.last = at;
            return out;
        };
        if (kind != MoveKind::Jump) {
            const Step s = step(toward(from, heading));
            if (s == Step::Blocked) return out;
            if (s != Step::Entered) return finish(s);
        } else {
            bool cut = false;
            for (int k = 0; k < rise && !cut; ++k) {
                const Step s = step(toward(at, Heading::Up));
                if (s == Step::Died || s == Step::InWater) return finish(s);
                cut = s == Step::Blocked;
            }
            for (int k = 0; k < across && !cut; ++k) {
                const Step s = step(toward(at, heading));
                if (s == Step::Blocked) break;
                out.sideways = true;
                if (s == Step::Died || s == Step::InWater) return finish(s);
            }
        }
        // The fall.
        for (;;) {
            if (isState(at)) return finish(Step::Entered);
            const Stuff below = stuff(at.row + 1, at.column);
            if (below == Stuff::Beyond || below == Stuff::Spike) return finish(Step::Died);
            if (below == Stuff::Block) return finish(Step::Entered); // ground, water overhead
            const Step s = step(toward(at, Heading::Down));
            if (s == Step::Died) return finish(s);
        }
    }

    struct Try {
        MoveKind kind;
        Heading heading;
        int rise;
        int across;
    };

    // Every move in the order ties go by; a jump right or left that never goes sideways is
    // left to the jumps straight up.
    std::vector<Try> moves() const {
        std::vector<Try> all;
        for (const Heading h : {Heading::Right, Heading::Left}) {
            all.push_back({MoveKind::Walk, h, 0, 1});
            all.push_back({MoveKind::Swim, h, 0, 1});
            for (int k = 0; k <= model_.jumpHeight; ++k)
                for (int j = 1; j <= model_.jumpLength + 1; ++j)
                    all.push_back({MoveKind::Jump, h, k, j});
        }
        all.push_back({MoveKind::Swim, Heading::Up, 0, 0});
        all.push_back({MoveKind::Swim, Heading::Down, 0, 0});
        for (int k = 1; k <= model_.jumpHeight; ++k)
            all.push_back({MoveKind::Jump, Heading::Up, k, 0});
        return all;
    }

    std::optional<LevelCell> start() const {
        const auto lowest = [&](int column) -> std::optional<LevelCell> {
            for (int row = level_.height - 1; row >= 0; --row)
                if (isStand({row, column})) return LevelCell{row, column};
            return std::nullopt;
        };
        if (model_.startColumn) return lowest(*model_.startColumn);
        for (int column = 0; column < level_.width; ++column)
            if (auto found = lowest(column)) return found;
        return std::nullopt;
    }

    const LevelTiles& level() const { return level_; }
    const ReachModel& model() const { return model_; }

private:
    const LevelTiles& level_;
    const ReachModel& model_;
};

// The answers of a plain breadth-first search over Rules::simulate.
struct Search {
    bool finishable = false;
    std::optional<LevelCell> start;
    std::vector<kvo::ReachMove> path;
    std::set<std::pair<int, int>> reached, passed, deadEnds;

    explicit Search(const Rules& rules) {
        const LevelTiles& level = rules.level();
        start = rules.start();
        if (!start) return;
        struct Came {
            int from;
            Rules::Try move;
        };
        std::vector<LevelCell> order{*start};
        std::vector<std::vector<int>> ends; // per place in order, where its moves end
        std::vector<std::optional<Came>> came{std::nullopt};
        const auto key = [](LevelCell c) { return std::pair{c.row, c.column}; };
        const auto passAll = [&](LevelCell anchor) {
            for (const LevelCell c : rules.body(anchor))
                passed.insert(key(c));
        };
        passAll(*start);
        const auto find = [&](LevelCell c) {
            for (std::size_t k = 0; k < order.size(); ++k)
                if (order[k] == c) return static_cast<int>(k);
            return -1;
        };
        for (std::size_t k = 0; k < order.size(); ++k) {
            ends.emplace_back();
            if (!rules.isState(order[k])) continue;
            for (const Rules::Try t : rules.moves()) {
                const Rules::Outcome out =
                    rules.simulate(order[k], t.kind, t.heading, t.rise, t.across);
                if (out.kind != Rules::Outcome::Kind::End) continue;
                for (const LevelCell c : out.cells)
                    passAll(c);
                if (t.kind == MoveKind::Jump && t.heading != Heading::Up && !out.sideways) continue;
                const int at = find(out.end());
                ends.back().push_back(at < 0 ? static_cast<int>(order.size()) : at);
                if (at >= 0) continue;
                order.push_back(out.end());
                came.push_back(Came{static_cast<int>(k), t});
            }
        }
        std::set<int> leads;
        for (std::size_t k = 0; k < order.size(); ++k) {
            reached.insert(key(order[k]));
            if (order[k].column == level.width - 1) leads.insert(static_cast<int>(k));
        }
        int finish = -1;
        for (std::size_t k = 0; k < order.size() && finish < 0; ++k)
            if (order[k].column == level.width - 1) finish = static_cast<int>(k);
        finishable = finish >= 0;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < order.size(); ++k)
                for (const int e : ends[k])
                    if (leads.count(e) && leads.insert(static_cast<int>(k)).second) grew = true;
        }
        for (std::size_t k = 0; k < order.size(); ++k)
            if (!leads.count(static_cast<int>(k))) deadEnds.insert(key(order[k]));
        for (int k = finish; k > 0; k = came[static_cast<std::size_t>(k)]->from) {
            const Came c = *came[static_cast<std::size_t>(k)];
            const Rules::Outcome out =
                rules.simulate(order[static_cast<std::size_t>(c.from)], c.move.kind, c.move.heading,
                               c.move.rise, c.move.across);
            path.insert(path.begin(),
                        {c.move.kind, c.move.heading, c.move.rise, c.move.across, out.cells});
        }
    }
};

} // namespace rules
