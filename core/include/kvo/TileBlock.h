#pragma once
// A block of tiles copied from the map or to be pasted into it, and its text on the clipboard:
// rows of tile characters, each ended by a line break, so that a block pastes into a text
// editor and back.

#include "kvo/Errors.h"
#include "kvo/MapShapes.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvo {

// Clipboard text that is no block of tiles; the text says why, for the user (UTF-8).
class TileBlockError : public EditorError {
public:
    using EditorError::EditorError;
};

struct TileBlock {
    // Rows of tile characters, top first; a row may be shorter than another, or empty.
    std::vector<std::string> rows;

    // The tiles of `area` of `grid`.
    static TileBlock of(const MapGrid& grid, const CellArea& area);
    // Each row followed by "\n".
    std::string text() const;
    // The cells the block covers on a map of `size` with its top-left tile at `topLeft`, each
    // with its tile, row by row; what would fall off the map is left out.
    std::vector<CellChange> laidAt(CellPlace topLeft, const MapSize& size) const;
    // The rectangle around the block there, brought onto the map; for a block of one tile or
    // more whose top-left lies on the map.
    CellArea areaAt(CellPlace topLeft, const MapSize& size) const;
};

// Reads clipboard text (UTF-8) as a block: rows ended by "\n" or "\r\n", the last one's line
// break optional. Throws TileBlockError for any other character, naming it with its line and
// column, and for text without a single tile among the rows and columns that could land on a
// map of `size`. Rows and columns beyond those are checked but not kept, nor are empty rows at
// the end.
TileBlock readTileBlock(std::string_view text, const MapSize& size);

} // namespace kvo
