// Feeds arbitrary bytes to the map reader and checks what it may leave in the grid.

#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        char name[] = "/tmp/kvo-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    kvo::MapGrid grid;
    try {
        kvo::readMapFile(grid, path);
    } catch (const kvo::ConversionError&) {
    } catch (const kvo::MapLengthError&) {
    }
    // Whatever the bytes, every slot holds a tile character and its matching index.
    for (int slot = 1; slot <= grid.lastSlot(); ++slot)
        if (kvo::tileIndexOfCharacter(grid.cellChars()[slot]) != grid.cellCodes()[slot])
            std::abort();
    if (kvo::mapFileText(grid).size() != kvo::kMapFileSize) std::abort();
    return 0;
}
