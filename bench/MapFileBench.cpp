// Speed of reading and writing one map file, and of a reader fed a very large file.

#include "PaintedMaps.h"
#include "TempFolder.h"

#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void BM_ReadMapFile(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("map.txt");
    kvo::writeMapFile(paintedMap(), path);
    for (auto _ : state) {
        kvo::MapGrid grid;
        kvo::readMapFile(grid, path);
        benchmark::DoNotOptimize(grid.cellCodes()[500]);
    }
}
BENCHMARK(BM_ReadMapFile);

// A file of many megabytes costs no more than its first 550 tiles.
void BM_ReadHugeFile(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("huge.txt");
    std::ofstream(path, std::ios::binary) << std::string(64 << 20, '1');
    for (auto _ : state) {
        kvo::MapGrid grid;
        kvo::readMapFile(grid, path);
        benchmark::DoNotOptimize(grid.cellCodes()[550]);
    }
}
BENCHMARK(BM_ReadHugeFile);

void BM_WriteMapFile(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("map.txt");
    const kvo::MapGrid grid = paintedMap();
    for (auto _ : state)
        kvo::writeMapFile(grid, path);
}
BENCHMARK(BM_WriteMapFile)->Unit(benchmark::kMicrosecond);

void BM_MapFileText(benchmark::State& state) {
    const kvo::MapGrid grid = paintedMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvo::mapFileText(grid));
}
BENCHMARK(BM_MapFileText);

} // namespace
