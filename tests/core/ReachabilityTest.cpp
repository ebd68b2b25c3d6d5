#include "kvo/Reachability.h"

#include "ReachRules.h"

#include "kvo/JoinedMap.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using kvo::LevelCell;
using kvo::LevelTiles;
using kvo::Reach;
using kvo::ReachModel;
using kvo::RunEndCause;

namespace kvo {
void PrintTo(const LevelCell& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.column << ")";
}
} // namespace kvo

namespace {

// A level drawn as text: '.' air, '#' block, '^' spike, '~' water, '!' lava, any tile character
// as itself.
LevelTiles drawn(const std::vector<std::string>& rows) {
    LevelTiles level{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (const char c : row) {
            const std::string legend = ".#^~!";
            const int aliases[] = {0, 1, 15, 11, 13};
            const auto alias = legend.find(c);
            level.tiles.push_back(alias != std::string::npos ? aliases[alias]
                                  : c <= '9'                 ? c - '0'
                                                             : c - 'A' + 10);
        }
    return level;
}

ReachModel model(int h, int l, int p = 1, std::optional<int> start = std::nullopt) {
    return ReachModel{h, l, p, start};
}

std::set<std::pair<int, int>> cellsSet(const Reach& reach, const std::vector<std::uint8_t>& on) {
    std::set<std::pair<int, int>> cells;
    for (std::size_t k = 0; k < on.size(); ++k)
        if (on[k])
            cells.insert({static_cast<int>(k) / reach.width, static_cast<int>(k) % reach.width});
    return cells;
}

// Every move of the path, simulated on its own from where the one before ended, ends where
// the check says and passes the cells it says; the run starts at the start and finishes.
void expectPathFollowsTheRules(const LevelTiles& level, const ReachModel& m, const Reach& reach) {
    const rules::Rules rules(level, m);
    ASSERT_EQ(reach.start.has_value(), rules.start().has_value());
    if (!reach.start) return;
    EXPECT_EQ(*reach.start, *rules.start());
    LevelCell at = *reach.start;
    for (std::size_t k = 0; k < reach.path.size(); ++k) {
        const kvo::ReachMove& move = reach.path[k];
        const rules::Rules::Outcome out =
            rules.simulate(at, move.kind, move.heading, move.rise, move.across);
        ASSERT_EQ(out.kind, rules::Rules::Outcome::Kind::End) << "move " << k;
        ASSERT_EQ(out.cells, move.cells) << "move " << k;
        at = out.end();
        EXPECT_EQ(at.column == level.width - 1, k + 1 == reach.path.size()) << "move " << k;
    }
    EXPECT_EQ(reach.finish(), reach.finishable ? std::optional(at) : std::nullopt);
    if (reach.finishable) {
        EXPECT_EQ(at.column, level.width - 1);
    }
}

// The check agrees with the slow search on everything it answers.
void expectSameAsTheRules(const LevelTiles& level, const ReachModel& m, const Reach& reach) {
    const rules::Rules rules(level, m);
    const rules::Search slow(rules);
    EXPECT_EQ(reach.finishable, slow.finishable);
    ASSERT_EQ(reach.path.size(), slow.path.size());
    for (std::size_t k = 0; k < reach.path.size(); ++k) {
        const kvo::ReachMove &a = reach.path[k], &b = slow.path[k];
        EXPECT_TRUE(a.kind == b.kind && a.heading == b.heading && a.rise == b.rise &&
                    a.across == b.across && a.cells == b.cells)
            << "move " << k;
    }
    EXPECT_EQ(cellsSet(reach, reach.reached), slow.reached);
    EXPECT_EQ(cellsSet(reach, reach.passed), slow.passed);
    std::set<std::pair<int, int>> deadEnds;
    for (const kvo::DeadEnd& region : reach.deadEnds)
        for (const LevelCell c : region.cells)
            deadEnds.insert({c.row, c.column});
    EXPECT_EQ(deadEnds, slow.deadEnds);
    for (const kvo::Bonus& bonus : reach.bonuses)
        EXPECT_EQ(bonus.reachable, slow.passed.count({bonus.cell.row, bonus.cell.column}) > 0);
}

struct Box {
    int top, bottom, left, right;
};

struct ReachCase {
    const char* name;
    std::vector<std::string> rows;
    ReachModel model;
    int moves; // -1: not finishable
    int bonuses = 0;
    int reachableBonuses = 0;
    std::vector<Box> deadEnds = {};
    std::optional<kvo::RunEnd> runEnd = std::nullopt;
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

kvo::RunEnd ends(int column, RunEndCause cause, LevelCell first, LevelCell last) {
    return {column, cause, first, last};
}

class ReachTable : public testing::TestWithParam<ReachCase> {};

TEST_P(ReachTable, AnswersAsTheModelSays) {
    const ReachCase& c = GetParam();
    const LevelTiles level = drawn(c.rows);
    const Reach reach = kvo::checkReach(level, c.model);
    EXPECT_EQ(reach.finishable, c.moves >= 0);
    if (c.moves >= 0) {
        EXPECT_EQ(static_cast<int>(reach.path.size()), c.moves);
    }
    EXPECT_EQ(static_cast<int>(reach.bonuses.size()), c.bonuses);
    EXPECT_EQ(reach.reachableBonuses(), c.reachableBonuses);
    ASSERT_EQ(reach.deadEnds.size(), c.deadEnds.size());
    for (std::size_t k = 0; k < c.deadEnds.size(); ++k) {
        const kvo::DeadEnd& d = reach.deadEnds[k];
        EXPECT_EQ(d.top, c.deadEnds[k].top);
        EXPECT_EQ(d.bottom, c.deadEnds[k].bottom);
        EXPECT_EQ(d.left, c.deadEnds[k].left);
        EXPECT_EQ(d.right, c.deadEnds[k].right);
    }
    ASSERT_EQ(reach.runEnd.has_value(), c.runEnd.has_value());
    if (c.runEnd) {
        EXPECT_EQ(reach.runEnd->column, c.runEnd->column);
        EXPECT_EQ(reach.runEnd->cause, c.runEnd->cause);
        EXPECT_EQ(reach.runEnd->first, c.runEnd->first);
        EXPECT_EQ(reach.runEnd->last, c.runEnd->last);
    }
    expectPathFollowsTheRules(level, c.model, reach);
    expectSameAsTheRules(level, c.model, reach);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, ReachTable, testing::Values(
    // Jumps go sideways at the height they rose to: five columns a move over flat ground.
    ReachCase{"FlatGround", {
        "...........",
        "...........",
        "###########"}, model(4, 4), 2},
    ReachCase{"FlatGroundWithJumpsOfOneColumn", {
        "...........",
        "...........",
        "###########"}, model(4, 0), 10},
    ReachCase{"GapOfL", {
        "..............",
        "..............",
        "#####....#####"}, model(4, 4), 3},
    ReachCase{"GapOfLPlusOne", {
        "...............",
        "...............",
        "#####.....#####"}, model(4, 4), -1, 0, 0, {{1, 1, 0, 4}},
        ends(4, RunEndCause::Gap, {1, 5}, {1, 9})},
    ReachCase{"GapRunningToTheEnd", {
        "..........",
        "..........",
        "#####....."}, model(4, 4), -1, 0, 0, {{1, 1, 0, 4}},
        ends(4, RunEndCause::Bottom, {1, 5}, {1, 9})},
    ReachCase{"WallOfH", {
        "..........",
        "..........",
        ".....#####",
        ".....#####",
        ".....#####",
        ".....#####",
        "##########"}, model(4, 4), 2},
    ReachCase{"WallOfHPlusOne", {
        "..........",
        ".....#####",
        ".....#####",
        ".....#####",
        ".....#####",
        ".....#####",
        "##########"}, model(4, 4), -1, 0, 0, {{5, 5, 0, 4}},
        ends(4, RunEndCause::Wall, {1, 5}, {5, 5})},
    ReachCase{"LavaPitWithAPlatformOverIt", {
        "....................",
        "....................",
        "........###.........",
        "....................",
        "#####..........#####",
        "#####!!!!!!!!!!#####"}, model(4, 4), 5},
    ReachCase{"LavaPitWithoutThePlatform", {
        "....................",
        "....................",
        "....................",
        "....................",
        "#####..........#####",
        "#####!!!!!!!!!!#####"}, model(4, 4), -1, 0, 0, {{3, 3, 0, 4}},
        ends(4, RunEndCause::Lava, {5, 5}, {5, 14})},
    // In, under the wall that reaches down into the water, up and out with a jump.
    ReachCase{"PoolToSwimThroughAndOutOf", {
        "......#.......",
        "......#.......",
        "......#.......",
        "###~~~#~~~~###",
        "###~~~~~~~~###",
        "###~~~~~~~~###",
        "##############"}, model(4, 4), 7},
    ReachCase{"BonusSealedInBlocks", {
        ".....###....",
        ".....#G#....",
        ".....###....",
        "............",
        "############"}, model(4, 4), 3, 1, 0},
    ReachCase{"BonusPassedOnlyMidJump", {
        "..........",
        "....G.....",
        "..........",
        "..........",
        "..........",
        "##########"}, model(4, 4), 2, 1, 1},
    ReachCase{"BonusAboveTheHighestJump", {
        "..........",
        "....G.....",
        "..........",
        "..........",
        "..........",
        "##########"}, model(2, 4), 2, 1, 0},
    ReachCase{"PitOfSpikes", {
        "...............",
        "...............",
        "...............",
        "#####......####",
        "#####^^^^^^####"}, model(4, 4), -1, 0, 0, {{2, 2, 0, 4}},
        ends(4, RunEndCause::Spikes, {4, 5}, {4, 10})},
    ReachCase{"DeadEnd", {
        "..............",
        "..............",
        "..............",
        "..............",
        "####....######",
        "####....######",
        "####....######",
        "####....######",
        "####....######",
        "##############"}, model(4, 4), 3, 0, 0, {{8, 8, 4, 7}}},
    ReachCase{"TallPlayerUnderALowCeiling", {
        "..........",
        "....######",
        "..........",
        "##########"}, model(4, 4, 2), -1, 0, 0, {{2, 2, 0, 3}},
        ends(3, RunEndCause::LowCeiling, {1, 4}, {1, 4})},
    ReachCase{"SmallPlayerUnderALowCeiling", {
        "..........",
        "....######",
        "..........",
        "##########"}, model(4, 4, 1), 2},
    // The lowest stand of the first column: a small player's is a sealed pocket, where a tall
    // one does not fit; the tall one starts on the block beside it and finishes.
    ReachCase{"SmallPlayerStartsInAPocket", {
        "..........",
        "#.........",
        ".#........",
        "##########"}, model(4, 4, 1), -1, 0, 0, {{2, 2, 0, 0}},
        ends(0, RunEndCause::Wall, {2, 1}, {2, 1})},
    ReachCase{"TallPlayerStartsBesideThePocket", {
        "..........",
        "#.........",
        ".#........",
        "##########"}, model(4, 4, 2), 2},
    ReachCase{"NoStandToStartOn", {
        ".....",
        ".....",
        "~~~~~"}, model(4, 4), -1, 0, 0, {},
        ends(-1, RunEndCause::NoStand, {0, 0}, {2, 0})},
    ReachCase{"StartColumnWithoutAStand", {
        ".....",
        ".....",
        "##.##"}, model(4, 4, 1, 2), -1, 0, 0, {},
        ends(-1, RunEndCause::NoStand, {0, 2}, {2, 2})},
    ReachCase{"StartInTheLastColumn", {
        ".....",
        ".....",
        "#...#"}, model(4, 4, 1, 4), 0},
    // A jump into the lava hanging from the top dies; the one beneath it passes.
    ReachCase{"LavaOverhead", {
        "..!.....",
        "..!.....",
        "........",
        "########"}, model(4, 4), 2}
), [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });
// clang-format on

using Step = std::tuple<kvo::MoveKind, kvo::Heading, int, int>;

std::vector<Step> stepsOf(const std::vector<kvo::ReachMove>& path) {
    std::vector<Step> steps;
    for (const kvo::ReachMove& m : path)
        steps.emplace_back(m.kind, m.heading, m.rise, m.across);
    return steps;
}

// Of the runs with the fewest moves, the one whose moves come first: rightwards before
// leftwards, then lower jumps, then shorter ones.
TEST(Reach, BreaksTiesRightBeforeLeftThenLowerThenShorter) {
    using kvo::Heading;
    using kvo::MoveKind;
    // Flat ground 8 wide: a first jump of 2, 3, 4 or 5 columns at any height finishes in two
    // moves; the one of 2 columns with no rise is taken.
    const Reach flat = kvo::checkReach(drawn({"........", "........", "########"}), model(4, 4));
    EXPECT_EQ(stepsOf(flat.path), (std::vector<Step>{{MoveKind::Jump, Heading::Right, 0, 2},
                                                     {MoveKind::Jump, Heading::Right, 0, 5}}));
    // Under a block, the block's top is reached from the ledge on its right or on its left,
    // each reached in one move; the way by the right one is taken.
    const LevelTiles shaft = drawn({".......", //
                                    "......#", //
                                    "...#..#", //
                                    "......#", //
                                    ".#...##", //
                                    "#######"});
    const Reach climbed = kvo::checkReach(shaft, model(2, 2, 1, 3));
    EXPECT_EQ(stepsOf(climbed.path), (std::vector<Step>{{MoveKind::Jump, Heading::Right, 1, 2},
                                                        {MoveKind::Jump, Heading::Left, 2, 2},
                                                        {MoveKind::Jump, Heading::Right, 1, 3}}));
    expectPathFollowsTheRules(shaft, model(2, 2, 1, 3), climbed);
}

// Two maps side by side, the floor on the bottom row, a gap of `gap` columns that ends at the
// first column of map 2.
kvo::JoinedMap twoMapsWithAGapOverTheSeam(int gap) {
    kvo::JoinedMap joined{kvo::MapGrid(kvo::MapSize::ofMaps(2)), {}};
    for (int column = 0; column < 100; ++column)
        joined.tiles.setTile(joined.tiles.size().cellAt(10, column + 1),
                             column > 50 - gap && column <= 50 ? 0 : 1);
    return joined;
}

TEST(Reach, TakesAJoinedLevelAsOneAcrossItsSeam) {
    const LevelTiles cleared = kvo::levelTilesOf(twoMapsWithAGapOverTheSeam(4));
    ASSERT_EQ(cleared.width, 100);
    const Reach over = kvo::checkReach(cleared, model(4, 4));
    EXPECT_TRUE(over.finishable);
    EXPECT_EQ(over.path.size(), 21u);
    expectPathFollowsTheRules(cleared, model(4, 4), over);

    const Reach short_ =
        kvo::checkReach(kvo::levelTilesOf(twoMapsWithAGapOverTheSeam(5)), model(4, 4));
    EXPECT_FALSE(short_.finishable);
    EXPECT_EQ(short_.runEnd->column, 45);
    EXPECT_EQ(short_.runEnd->cause, RunEndCause::Gap);
    EXPECT_EQ(short_.runEnd->first, (LevelCell{8, 46}));
    EXPECT_EQ(short_.runEnd->last, (LevelCell{8, 50}));
}

TEST(Reach, RefusesWhatIsNoLevelAndNumbersOutOfRange) {
    const LevelTiles level = drawn({"...", "###"});
    EXPECT_THROW(kvo::checkReach(LevelTiles{0, 10, {}}, model(4, 4)), std::invalid_argument);
    EXPECT_THROW(kvo::checkReach(LevelTiles{3, 2, {0, 0, 0}}, model(4, 4)), std::invalid_argument);
    EXPECT_THROW(kvo::checkReach(LevelTiles{1, 1, {17}}, model(4, 4)), std::invalid_argument);
    for (const ReachModel m : {model(10, 4), model(-1, 4), model(4, 50), model(4, 4, 0),
                               model(4, 4, 10), model(4, 4, 1, 3), model(4, 4, 1, -1)})
        EXPECT_THROW(kvo::checkReach(level, m), std::invalid_argument);
    EXPECT_NO_THROW(kvo::checkReach(level, model(9, 49, 9, 2)));
}

// Levels of ground that climbs and drops, with gaps, pits of lava and spikes, pools, floating
// platforms and a sprinkle of every tile; the first column a plain floor when `pad` is set.
LevelTiles randomLevel(std::mt19937& random, bool pad) {
    const auto pick = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random);
    };
    const int height = pick(5, 10), width = pick(8, 40);
    LevelTiles level{width, height, std::vector<int>(static_cast<std::size_t>(width * height), 0)};
    const auto set = [&](int row, int column, int tile) {
        level.tiles[static_cast<std::size_t>(row * width + column)] = tile;
    };
    int ground = pick(1, height - 2);
    for (int column = 0; column < width; ++column) {
        if (pick(0, 3) == 0) ground = std::clamp(ground + pick(-3, 3), 1, height - 1);
        const int kind = pick(0, 9);
        const int top = height - ground;
        for (int row = top; row < height; ++row)
            set(row, column, kind == 0 ? 0 : kind == 1 ? 13 : kind == 2 ? 15 : pick(1, 9));
        if (kind == 3 && top > 1)
            for (int row = top - pick(1, 3); row < top; ++row)
                set(std::max(row, 0), column, 11);
        if (kind == 4 && top > 3) set(pick(0, top - 3), column, 1);
        if (pick(0, 6) == 0) set(pick(0, height - 1), column, pick(0, 16));
        if (pick(0, 8) == 0) set(pick(0, top > 0 ? top - 1 : 0), column, 16);
    }
    if (pad)
        for (int row = 0; row < height; ++row)
            set(row, 0, row == height - 1 ? 1 : 0);
    return level;
}

TEST(Reach, AgreesWithTheSlowSearchOnRandomLevels) {
    std::mt19937 random(31);
    int finishable = 0;
    for (int k = 0; k < 400; ++k) {
        const LevelTiles level = randomLevel(random, false);
        // Half the runs start inside the level, where moves to the left tie with moves to
        // the right.
        const ReachModel m =
            model(k % 5, k % 7, 1 + k % 3, k % 2 ? std::optional(k % level.width) : std::nullopt);
        const Reach reach = kvo::checkReach(level, m);
        finishable += reach.finishable;
        SCOPED_TRACE("level " + std::to_string(k));
        expectPathFollowsTheRules(level, m, reach);
        expectSameAsTheRules(level, m, reach);
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(finishable, 40);
    EXPECT_LT(finishable, 360);
}

bool subset(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] && !b[k]) return false;
    return true;
}

// Raising H or L only adds moves: what was reached stays reached. Raising P only takes room
// away, so from the same start a taller player finishes no level a smaller one cannot.
TEST(Reach, HigherOrLongerJumpsAndASmallerPlayerLoseNothing) {
    std::mt19937 random(2031);
    int changed = 0;
    for (int k = 0; k < 600; ++k) {
        const LevelTiles level = randomLevel(random, true);
        const int h = k % 9, l = k % 11, p = 1 + k % 4;
        const Reach base = kvo::checkReach(level, model(h, l, p, 0));
        for (const ReachModel more : {model(h + 1, l, p, 0), model(h, l + 1, p, 0)}) {
            const Reach raised = kvo::checkReach(level, more);
            EXPECT_TRUE(!base.finishable || raised.finishable) << "level " << k;
            EXPECT_TRUE(subset(base.reached, raised.reached)) << "level " << k;
            changed += raised.finishable != base.finishable;
        }
        const Reach taller = kvo::checkReach(level, model(h, l, p + 1, 0));
        EXPECT_TRUE(base.finishable || !taller.finishable) << "level " << k;
        changed += taller.finishable != base.finishable;
    }
    EXPECT_GT(changed, 30);
}

} // namespace
