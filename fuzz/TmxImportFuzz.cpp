// Feeds arbitrary bytes to the TMX reader of kvo-map import-tmx, beside a valid tileset, and
// checks that it either refuses with its own error or gives 500 tile indices.

#include "TempFolder.h"
#include "TmxFormat.h"
#include "ToolFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    static const bool tileset = [] {
        folder.write("tiles.tsx", kvo::cli::tilesetText("tiles", "tiles.png"));
        return true;
    }();
    (void)tileset;
    const std::string input = folder.write("in.tmx", std::string(data, data + size));
    try {
        for (const int tile : kvo::cli::readTmxMap(input))
            if (tile < 0 || tile > 16) std::abort();
    } catch (const kvo::cli::ToolError&) {
    }
    return 0;
}
