#include "kvo/Reachability.h"

#include "ReachGround.h"
#include "ReachRunEnd.h"
#include "ReachSearch.h"

#include "kvo/TileCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kvo {

namespace {

using reach::Ground;

constexpr int kBonus = 16; // G

void refuseUnlessHolds(ReachModel::Range range, int value, const char* what) {
    if (!range.holds(value))
        throw std::invalid_argument(std::string(what) + " " + std::to_string(value) +
                                    " lies outside " + std::to_string(range.least) + " ... " +
                                    std::to_string(range.most));
}

void refuseBadInput(const LevelTiles& level, const ReachModel& model) {
    if (level.width < 1 || level.height < 1 ||
        level.tiles.size() != static_cast<std::size_t>(level.width) * level.height)
        throw std::invalid_argument("a level of " + std::to_string(level.width) + " x " +
                                    std::to_string(level.height) + " cells holding " +
                                    std::to_string(level.tiles.size()) + " tiles");
    for (const int tile : level.tiles)
        if (tile < 0 || tile >= kTileKindCount)
            throw std::invalid_argument("tile index " + std::to_string(tile) + " has no kind");
    refuseUnlessHolds(ReachModel::kJumpHeights, model.jumpHeight, "the jump height");
    refuseUnlessHolds(ReachModel::kJumpLengths, model.jumpLength, "the jump length");
    refuseUnlessHolds(ReachModel::kPlayerHeights, model.playerHeight, "the player height");
    if (model.startColumn)
        refuseUnlessHolds({0, level.width - 1}, *model.startColumn, "the start column");
}

// The lowest stand of `column`, or -1.
int lowestStand(const Ground& ground, int column) {
    for (int row = ground.height() - 1; row >= 0; --row)
        if (ground.isStand(ground.index(row, column))) return ground.index(row, column);
    return -1;
}

int startOf(const Ground& ground, std::optional<int> column) {
    if (column) return lowestStand(ground, *column);
    for (int c = 0; c < ground.width(); ++c)
        if (const int start = lowestStand(ground, c); start >= 0) return start;
    return -1;
}

std::vector<Bonus> bonusesOf(const LevelTiles& level) {
    std::vector<Bonus> bonuses;
    for (int column = 0; column < level.width; ++column)
        for (int row = 0; row < level.height; ++row)
            if (level.at(row, column) == kBonus) bonuses.push_back({{row, column}, false});
    return bonuses;
}

// The cells the player fills with its anchor in any of `anchors`.
std::vector<std::uint8_t> filledCells(const Ground& ground,
                                      const std::vector<std::uint8_t>& anchors, int playerHeight) {
    std::vector<std::uint8_t> filled(anchors.size(), 0);
    for (int cell = 0; cell < ground.cells(); ++cell)
        if (anchors[static_cast<std::size_t>(cell)])
            for (int k = 0; k < playerHeight; ++k)
                filled[static_cast<std::size_t>(cell - k * ground.width())] = 1;
    return filled;
}

std::vector<ReachMove> pathTo(const Ground& ground, const reach::Search& search, int finish) {
    std::vector<ReachMove> path;
    for (int cell = finish; search.parent(cell) >= 0; cell = search.parent(cell)) {
        const reach::MoveCode code = search.via(cell);
        path.push_back({code.kind, code.heading, code.rise, code.across,
                        reach::traceMove(ground, search.parent(cell), code)});
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The 4-connected regions of the cells set in `cells`, found column by column from the left.
std::vector<DeadEnd> regionsOf(const Ground& ground, std::vector<std::uint8_t> cells) {
    std::vector<DeadEnd> regions;
    const auto take = [&](int row, int column, std::vector<int>& queue) {
        if (row < 0 || row >= ground.height() || column < 0 || column >= ground.width()) return;
        std::uint8_t& set = cells[static_cast<std::size_t>(ground.index(row, column))];
        if (!set) return;
        set = 0;
        queue.push_back(ground.index(row, column));
    };
    std::vector<int> queue;
    for (int column = 0; column < ground.width(); ++column)
        for (int row = 0; row < ground.height(); ++row) {
            queue.clear();
            take(row, column, queue);
            if (queue.empty()) continue;
            DeadEnd region{{}, row, row, column, column};
            for (std::size_t k = 0; k < queue.size(); ++k) {
                const LevelCell at = ground.place(queue[k]);
                region.cells.push_back(at);
                region.top = std::min(region.top, at.row);
                region.bottom = std::max(region.bottom, at.row);
                region.right = std::max(region.right, at.column);
                take(at.row - 1, at.column, queue);
                take(at.row + 1, at.column, queue);
                take(at.row, at.column - 1, queue);
                take(at.row, at.column + 1, queue);
            }
            regions.push_back(std::move(region));
        }
    return regions;
}

} // namespace

std::optional<int> ReachModel::Range::read(std::string_view text) const {
    // Three digits hold every range of the model and of a level's columns.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    for (char digit : text)
        value = value * 10 + (digit - '0');
    if (!holds(value)) return std::nullopt;
    return value;
}

LevelTiles levelTilesOf(const MapGrid& grid) {
    LevelTiles level;
    const MapSize& size = grid.size();
    level.height = size.rows();
    level.width = size.columns();
    level.tiles.reserve(static_cast<std::size_t>(size.cells()));
    for (int cell = 1; cell <= size.cells(); ++cell)
        level.tiles.push_back(grid.tileAt(cell));
    return level;
}

LevelTiles levelTilesOf(const JoinedMap& joined) { return levelTilesOf(joined.tiles); }

std::vector<LevelCell> Reach::pathCells() const {
    std::vector<LevelCell> cells;
    if (start) cells.push_back(*start);
    for (const ReachMove& move : path)
        cells.insert(cells.end(), move.cells.begin(), move.cells.end());
    return cells;
}

std::optional<LevelCell> Reach::finish() const {
    if (!finishable) return std::nullopt;
    return path.empty() ? *start : path.back().cells.back();
}

int Reach::reachableBonuses() const {
    return static_cast<int>(std::count_if(bonuses.begin(), bonuses.end(),
                                          [](const Bonus& bonus) { return bonus.reachable; }));
}

Reach checkReach(const LevelTiles& level, const ReachModel& model) {
    refuseBadInput(level, model);
    const Ground ground(level, model.playerHeight);
    Reach reach;
    reach.width = level.width;
    reach.bonuses = bonusesOf(level);
    reach.reached.assign(level.tiles.size(), 0);
    reach.passed.assign(level.tiles.size(), 0);
    const int start = startOf(ground, model.startColumn);
    if (start < 0) {
        const int column = model.startColumn.value_or(0);
        reach.runEnd = RunEnd{-1, RunEndCause::NoStand, {0, column}, {ground.height() - 1, column}};
        return reach;
    }
    reach.start = ground.place(start);

    reach::Search search(ground, model);
    search.run(start);
    std::vector<int> finishes;
    for (const int cell : search.order()) {
        reach.reached[static_cast<std::size_t>(cell)] = 1;
        if (ground.columnOf(cell) == ground.width() - 1) finishes.push_back(cell);
    }
    const std::vector<std::uint8_t> anchors = search.passedAnchors();
    reach.passed = filledCells(ground, anchors, model.playerHeight);
    for (Bonus& bonus : reach.bonuses)
        bonus.reachable = reach.isPassed(bonus.cell);

    reach.finishable = !finishes.empty();
    if (reach.finishable)
        reach.path = pathTo(ground, search, finishes.front());
    else
        reach.runEnd = reach::runEndOf(ground, reach.reached, anchors, model.playerHeight);

    std::vector<std::uint8_t> deadEnd = reach.reached;
    const std::vector<std::uint8_t> leads = search.leadingTo(finishes);
    for (std::size_t cell = 0; cell < deadEnd.size(); ++cell)
        deadEnd[cell] = deadEnd[cell] && !leads[cell];
    reach.deadEnds = regionsOf(ground, std::move(deadEnd));
    return reach;
}

} // namespace kvo
