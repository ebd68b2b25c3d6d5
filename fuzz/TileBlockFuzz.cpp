// Feeds arbitrary clipboard text to the reader of pasted blocks and checks the block it keeps:
// at most the map's ten rows of fifty tile characters, laid on the map at any place without
// leaving it, and the same block again when its own text is read back.

#include "kvo/MapGrid.h"
#include "kvo/TileBlock.h"
#include "kvo/TileCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvo::TileBlock block;
    try {
        block = kvo::readTileBlock(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const kvo::TileBlockError&) {
        return 0;
    }
    if (block.rows.empty() || block.rows.size() > std::size_t(kvo::MapGrid::kRows)) std::abort();
    for (const std::string& row : block.rows) {
        if (row.size() > std::size_t(kvo::MapGrid::kColumns)) std::abort();
        for (char c : row)
            kvo::tileIndexOfCharacter(c); // throws, and so fails, for any other character
    }
    for (const kvo::CellPlace at : {kvo::CellPlace{1, 1}, kvo::CellPlace{10, 50}})
        for (const kvo::CellChange& laid : block.laidAt(at))
            if (laid.cell < 1 || laid.cell > kvo::MapGrid::kCells) std::abort();
    if (kvo::readTileBlock(block.text()).rows != block.rows) std::abort();
    return 0;
}
