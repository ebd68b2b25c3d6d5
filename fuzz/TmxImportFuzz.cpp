// Feeds arbitrary bytes to the TMX reader of kvo-map import-tmx and checks that it either refuses
// with its own error or gives the tile indices of 1 ... 10 maps. Beside the map stand the files a
// map may name: a valid tileset, one whose picture is a named pipe, a named pipe and a folder; a
// read that waited on the pipe would hang the fuzzer. A map read is then written back with other
// tiles, as the editor's Salvar writes it: refused, or read again with just those tiles.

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

// The map at `path`, read as `read`, with every tile the next one written into it and read back.
void writeBack(const std::string& path, const kvo::MapGrid& read) {
    kvo::MapGrid other(read.size());
    for (int cell = 1; cell <= read.size().cells(); ++cell)
        other.setTile(cell, (read.tileAt(cell) + 1) % 17);
    std::string written;
    try {
        written = kvo::tiled::tmxWithTiles(readBytes(path), path, other);
    } catch (const kvo::FileRefusal&) {
        return; // a file the tiles cannot be written into
    }
    mapFolder().write("in.tmx", written);
    try {
        const kvo::MapGrid again = kvo::tiled::readTmxMap(path).tiles.tiles;
        if (again.size() != other.size()) std::abort();
        for (int cell = 1; cell <= other.size().cells(); ++cell)
            if (again.tileAt(cell) != other.tileAt(cell)) std::abort();
    } catch (const kvo::FileRefusal&) {
        std::abort(); // what was read once must be read again
    }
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
        writeBack(input, tiles.tiles);
    } catch (const kvo::FileRefusal&) {
    }
    return 0;
}
