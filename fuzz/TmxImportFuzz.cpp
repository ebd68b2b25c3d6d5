// Feeds arbitrary bytes to the TMX reader of kvo-map import-tmx and checks that it either refuses
// with its own error or gives the tile indices of 1 ... 10 maps. Beside the map stand the files a
// map may name: a valid tileset, one whose picture is a named pipe, a named pipe and a folder; a
// read that waited on the pipe would hang the fuzzer.

#include "TempFolder.h"
#include "kvo/FormatFiles.h"
#include "kvo/TiledFiles.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

const TempFolder& mapFolder() {
    static const TempFolder folder;
    static const bool named = [] {
        folder.write("tiles.tsx", kvo::tiled::tilesetText("tiles", "tiles.png"));
        folder.write("pipe-picture.tsx", kvo::tiled::tilesetText("tiles", "pipe"));
        std::filesystem::create_directory(folder.file("folder"));
        return ::mkfifo(folder.file("pipe").c_str(), 0600) == 0;
    }();
    if (!named) std::abort();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = mapFolder().write("in.tmx", std::string(data, data + size));
    try {
        const kvo::JoinedMap tiles = kvo::tiled::readTmxMap(input).tiles;
        if (tiles.maps() < 1 || tiles.maps() > 10 ||
            tiles.tiles.size() != kvo::MapSize::ofMaps(tiles.maps()))
            std::abort();
        for (int cell = 1; cell <= tiles.tiles.size().cells(); ++cell)
            if (tiles.tiles.tileAt(cell) < 0 || tiles.tiles.tileAt(cell) > 16) std::abort();
    } catch (const kvo::FileRefusal&) {
    }
    return 0;
}
