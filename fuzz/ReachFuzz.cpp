// Runs the playability check on any map text, on any numbers of the model, and checks what it
// answers holds together: the path steps from cell to cell from the start to the last column,
// every cell it passes and every place reached is passed, dead ends are places reached, and a
// run ends somewhere exactly when it cannot finish.
//
// Input: four bytes for H, L, P and the start column, a fifth for how the rest is read: as the
// editor reads a map file (a joined map recognised), or as a level of 1 ... 10 rows whose width
// the text's length sets, each byte a tile.

#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/Reachability.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

kvo::LevelTiles levelOf(const std::string& text, std::uint8_t how) {
    if (how % 2 == 0) {
        if (const auto joined = kvo::recogniseJoinedMap(text)) return kvo::levelTilesOf(*joined);
        kvo::MapGrid grid;
        try {
            kvo::readMapText(grid, text);
        } catch (const std::exception&) {
            // the cells read before the bad character stay, as in the editor
        }
        return kvo::levelTilesOf(kvo::joinedMapOf(grid));
    }
    const int height = 1 + how / 2 % 10;
    const int width = std::max(1, static_cast<int>(text.size()) / height);
    kvo::LevelTiles level{width, height,
                          std::vector<int>(static_cast<std::size_t>(width * height))};
    for (std::size_t k = 0; k < level.tiles.size() && k < text.size(); ++k)
        level.tiles[k] = static_cast<unsigned char>(text[k]) % 17;
    return level;
}

bool adjacent(kvo::LevelCell a, kvo::LevelCell b) {
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

void checkAnswer(const kvo::LevelTiles& level, const kvo::Reach& reach) {
    require(reach.finishable != reach.runEnd.has_value());
    std::size_t bonuses = 0;
    for (const int tile : level.tiles)
        bonuses += tile == 16;
    require(reach.bonuses.size() == bonuses);
    for (const kvo::Bonus& bonus : reach.bonuses)
        require(bonus.reachable == reach.isPassed(bonus.cell));
    const std::vector<kvo::LevelCell> path = reach.pathCells();
    require(path.empty() == !reach.start);
    for (std::size_t k = 1; k < path.size(); ++k)
        require(adjacent(path[k - 1], path[k]) && reach.isPassed(path[k]));
    if (reach.finishable) require(path.back().column == level.width - 1);
    for (std::size_t cell = 0; cell < reach.reached.size(); ++cell)
        require(!reach.reached[cell] || reach.passed[cell]);
    for (const kvo::DeadEnd& region : reach.deadEnds)
        for (const kvo::LevelCell cell : region.cells)
            require(reach.isReached(cell) && cell.column != level.width - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const kvo::LevelTiles level = levelOf(std::string(data + 5, data + size), data[4]);
    kvo::ReachModel model;
    model.jumpHeight = data[0] % 10;
    model.jumpLength = data[1] % 50;
    model.playerHeight = 1 + data[2] % 9;
    if (data[3]) model.startColumn = (data[3] - 1) % level.width;
    checkAnswer(level, kvo::checkReach(level, model));
    return 0;
}
