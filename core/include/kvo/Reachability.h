#pragma once
// Can the level be played? The player's movement on a stated model, adjustable by its numbers,
// worked out over a level of any width: whether a run from the start reaches the last column,
// one shortest run, every place the player can reach, the bonuses it passes, the dead ends and,
// when it cannot finish, where the run ends and why.
//
// The model. Air is tile 0, A and G (the bonus); solid is 1 ... 9 and F (the spike); water is B
// and C; lava is D and E. Above the top row lies a ceiling; below the bottom row, death.
// - The player stands in an anchor cell and fills it and the P - 1 cells above it; each of those
//   must be air or water. A stand is an anchor whose cells are all air, over a solid that is no
//   spike. A state is a stand or an anchor in water.
// - Moves: a walk one cell left or right (from a stand); a swim to any of the four neighbours
//   (from water); a jump from a stand, or from water with air above the anchor: up k <= H cells,
//   then j <= L + 1 cells sideways at that height (so a gap of L columns is cleared), then a
//   fall. A fall goes straight down until a stand, water (any move entering water stops there)
//   or death; leaving water into air that is no stand falls. A jump meeting a solid is cut and
//   falls from the last cell it reached.
// - Death ends a move: a filled cell entering lava, landing on a spike, falling below the bottom
//   row. The cells filled along a move that does not end in death are passed.
// - The run starts at the lowest stand of the first column that has one, or of the column
//   asked for; it finishes once a passed cell lies in the last column. A fall that lands on
//   ground with water in the player's upper cells (water held over air, P >= 2) ends the move
//   there, in a place that is no state: no move starts from it.
// - Ties between runs of as many moves go to the move found first in this order: rightwards
//   (the one-cell walk or swim, then jumps by smaller k, then smaller j), leftwards alike, then
//   the swims up and down and the jumps straight up by smaller k; a jump that never goes
//   sideways (stopped in water or cut as it rises) counts as one straight up. Every answer is
//   the same run after run.

#include "kvo/JoinedMap.h"
#include "kvo/MapGrid.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kvo {

// A level's tiles as the check reads them: `height` rows of `width` tile indices 0 ... 16, row
// by row from the top. A joined map is one level, its maps side by side.
struct LevelTiles {
    int width = 0;
    int height = 0;
    std::vector<int> tiles;

    int at(int row, int column) const {
        return tiles[static_cast<std::size_t>(row * width + column)];
    }
    // One cell painted: a check of the level after it costs no more than the first (about
    // 0.3 ms for ten maps), so a view follows every edit by checking again.
    void set(int row, int column, int tile) {
        tiles[static_cast<std::size_t>(row * width + column)] = tile;
    }
};

// The cells of `grid`, as wide as it is: a map, or a level of maps side by side.
LevelTiles levelTilesOf(const MapGrid& grid);
// The n maps of `joined` side by side: 10 rows of 50n tiles.
LevelTiles levelTilesOf(const JoinedMap& joined);

// A cell of a level, row and column from 0, the top-left cell first.
struct LevelCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const LevelCell&, const LevelCell&) = default;
};

// The numbers of the model, each within its range.
struct ReachModel {
    struct Range {
        int least;
        int most;
        bool holds(int value) const { return value >= least && value <= most; }
        // `text` as a whole number in decimal digits within the range, or nothing.
        std::optional<int> read(std::string_view text) const;
    };
    static constexpr Range kJumpHeights{0, 9};
    static constexpr Range kJumpLengths{0, 49};
    static constexpr Range kPlayerHeights{1, 9};

    int jumpHeight = 4;   // H: the most cells a jump rises
    int jumpLength = 4;   // L: the widest gap, in columns, a jump clears
    int playerHeight = 1; // P: the cells the player fills, the anchor and those above it
    // The column (from 0) whose lowest stand the run starts at; none for the first column that
    // has a stand.
    std::optional<int> startColumn;

    bool operator==(const ReachModel&) const = default;
};

enum class MoveKind { Walk, Swim, Jump };
enum class Heading { Right, Left, Up, Down };

// One move of a run. A walk heads right or left; a swim any way; a jump right or left (after
// rising `rise` cells it goes `across` cells that way) or up (across 0).
struct ReachMove {
    MoveKind kind = MoveKind::Walk;
    Heading heading = Heading::Right;
    int rise = 0;
    int across = 0;
    // The anchor cells the move passes after the one it starts from, in order; the last one is
    // where it ends.
    std::vector<LevelCell> cells;
};

// Why a run that cannot finish ends where it ends: what stepping on from the lowest place
// reached in the rightmost column reached meets in the next column.
enum class RunEndCause {
    NoStand,    // no stand in the start column (column 0 when none was asked): its top, bottom
    Lava,       // a lava run along a row: `first` ... `last`
    Spikes,     // a run of spikes along a row, landed on
    Wall,       // solid cells up the next column from the player's height: `first` (top) ... `last`
    LowCeiling, // a solid over the player's anchor, lower than P: `first` == `last`
    Gap,        // columns `first` ... `last` a fall goes through to below the bottom row
    Bottom,     // the same, up to the level's right end
    Unknown,    // stepping on is no way to die or to be stopped (a place no move starts from)
};

struct RunEnd {
    int column = -1; // the rightmost column a cell of which is passed; -1 with no start
    RunEndCause cause = RunEndCause::NoStand;
    LevelCell first;
    LevelCell last;
};

struct Bonus {
    LevelCell cell;
    bool reachable = false;
};

// A 4-connected region of places reached from which no run finishes.
struct DeadEnd {
    std::vector<LevelCell> cells;
    int top = 0, bottom = 0, left = 0, right = 0; // the rows and columns it spans
};

struct Reach {
    int width = 0;
    bool finishable = false;
    std::optional<LevelCell> start;
    std::vector<ReachMove> path; // a shortest run from the start to the finish; empty otherwise
    // Per cell, row by row: 1 where a move from the start ends (a state reached, or a place no
    // move starts from), 1 where a cell is passed.
    std::vector<std::uint8_t> reached;
    std::vector<std::uint8_t> passed;
    std::vector<Bonus> bonuses;    // every bonus cell, column by column from the left
    std::vector<DeadEnd> deadEnds; // ordered by their first column, then row
    std::optional<RunEnd> runEnd;  // when the run cannot finish

    bool isReached(LevelCell cell) const { return reached[index(cell)] != 0; }
    bool isPassed(LevelCell cell) const { return passed[index(cell)] != 0; }
    // The start, then every anchor cell the path passes, in order.
    std::vector<LevelCell> pathCells() const;
    // Where the path ends in the last column, when the run finishes.
    std::optional<LevelCell> finish() const;
    int reachableBonuses() const;

private:
    std::size_t index(LevelCell cell) const {
        return static_cast<std::size_t>(cell.row * width + cell.column);
    }
};

// The check. A level with no cells, a tile outside 0 ... 16, a number of the model out of its
// range or a start column outside the level throw std::invalid_argument. Time and memory grow
// with the level's cells times (H + 1) (L + 1).
Reach checkReach(const LevelTiles& level, const ReachModel& model);

} // namespace kvo
