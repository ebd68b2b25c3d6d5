// The playability check of a whole joined level of ten maps, beside its floor: a 4-connected
// flood fill of the level's open cells from the same start, the least walk over the level a
// check can do.

#include "PlayableLevel.h"

#include "kvo/Reachability.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = bench::kLevelWidth;

const kvo::LevelTiles& level() {
    static const kvo::LevelTiles tiles = bench::playableLevel();
    return tiles;
}

void BM_ReachJob(benchmark::State& state) {
    const kvo::ReachModel model;
    if (!kvo::checkReach(level(), model).finishable) state.SkipWithError("no run finishes");
    for (auto _ : state)
        benchmark::DoNotOptimize(kvo::checkReach(level(), model));
}
BENCHMARK(BM_ReachJob)->Name("job/reach")->Unit(benchmark::kMicrosecond);

// The cells of the level that are neither solid nor spikes, reached from the start's cell.
std::vector<std::uint8_t> floodFill(const kvo::LevelTiles& tiles, int start) {
    const auto open = [&](int cell) {
        const int tile = tiles.tiles[static_cast<std::size_t>(cell)];
        return tile == 0 || (tile >= 10 && tile != 15);
    };
    std::vector<std::uint8_t> seen(tiles.tiles.size(), 0);
    std::vector<int> queue{start};
    seen[static_cast<std::size_t>(start)] = 1;
    const auto visit = [&](int cell) {
        if (seen[static_cast<std::size_t>(cell)] || !open(cell)) return;
        seen[static_cast<std::size_t>(cell)] = 1;
        queue.push_back(cell);
    };
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int cell = queue[k], row = cell / tiles.width, column = cell % tiles.width;
        if (row > 0) visit(cell - tiles.width);
        if (row + 1 < tiles.height) visit(cell + tiles.width);
        if (column > 0) visit(cell - 1);
        if (column + 1 < tiles.width) visit(cell + 1);
    }
    return seen;
}

void BM_ReachFloor(benchmark::State& state) {
    const kvo::LevelCell start = *kvo::checkReach(level(), {}).start;
    for (auto _ : state)
        benchmark::DoNotOptimize(floodFill(level(), start.row * kWidth + start.column));
}
BENCHMARK(BM_ReachFloor)->Name("floor/flood-fill")->Unit(benchmark::kMicrosecond);

} // namespace
