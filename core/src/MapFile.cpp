#include "kvo/MapFile.h"

#include "kvo/AtomicFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TextFile.h"
#include "kvo/TileCatalogue.h"

#include "TextInMemory.h"

namespace kvo {

namespace {

constexpr char kRowEnd = '*';

// The reader's loop over a text file, or over a file's bytes held in memory.
template <typename Text>
void readTiles(MapGrid& grid, Text& file, MapReading reading) {
    const bool dropLineBreaks = reading == MapReading::DropLineBreaks;
    int position = 1;
    for (int bytesRead = 0; position <= grid.lastSlot() && !file.atEnd(); ++bytesRead) {
        if (bytesRead == kMapReadLimit) throw MapLengthError();
        const char c = file.readChar();
        if (c == kRowEnd || (dropLineBreaks && (c == '\r' || c == '\n'))) continue;
        int code = 0;
        try {
            code = tileIndexOfCharacter(c);
        } catch (const ConversionError&) {
            throw MapCharacterError(c, position);
        }
        grid.storeReadTile(position, c, code);
        ++position;
    }
    file.close();
}

} // namespace

MapLengthError::MapLengthError()
    : EditorError("Reading stopped after " + std::to_string(kMapReadLimit / 1024) +
                  " KiB, far more than a map file holds (" + std::to_string(kMapFileSize) +
                  " bytes)") {}

std::string mapFileText(const MapGrid& grid) {
    const MapSize& size = grid.size();
    std::string text;
    text.reserve(static_cast<std::size_t>(size.cells() + size.rows()));
    for (int cell = 1; cell <= size.cells(); ++cell) {
        text += grid.cellChars()[cell];
        if (size.columnOf(cell) == size.columns()) text += kRowEnd;
    }
    return text;
}

void readMapFile(MapGrid& grid, const std::string& path, MapReading reading, Openable openable) {
    readReportingInterruptedSave(path, [&] {
        TextFileReader file(path, openable);
        readTiles(grid, file, reading);
    });
}

void readMapText(MapGrid& grid, std::string_view bytes, MapReading reading) {
    detail::TextInMemory text(bytes);
    readTiles(grid, text, reading);
}

void writeMapFile(const MapGrid& grid, const std::string& path, const LockWait& wait) {
    replaceFileContent(path, mapFileText(grid), wait);
}

} // namespace kvo
