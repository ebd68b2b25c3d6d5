// Feeds arbitrary clipboard text to the reader of pasted blocks and checks the block it keeps:
// at most the map's ten rows of as many tile characters as it is wide, laid on the map at any
// place without leaving it, and the same block again when its own text is read back. The map is
// a plain map, or one of 100 columns when the text's length is odd.

#include "kvo/MapGrid.h"
#include "kvo/TileBlock.h"
#include "kvo/TileCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kvo::MapSize map(size % 2 ? 100 : 50);
    kvo::TileBlock block;
    try {
        block =
            kvo::readTileBlock(std::string_view(reinterpret_cast<const char*>(data), size), map);
    } catch (const kvo::TileBlockError&) {
        return 0;
    }
    if (block.rows.empty() || block.rows.size() > std::size_t(map.rows())) std::abort();
    for (const std::string& row : block.rows) {
        if (row.size() > std::size_t(map.columns())) std::abort();
        for (char c : row)
            kvo::tileIndexOfCharacter(c); // throws, and so fails, for any other character
    }
    for (const kvo::CellPlace at :
         {kvo::CellPlace{1, 1}, kvo::CellPlace{map.rows(), map.columns()}})
        for (const kvo::CellChange& laid : block.laidAt(at, map))
            if (!map.holdsCell(laid.cell)) std::abort();
    if (kvo::readTileBlock(block.text(), map).rows != block.rows) std::abort();
    return 0;
}
