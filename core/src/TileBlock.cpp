#include "kvo/TileBlock.h"

#include "kvo/Escaped.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <algorithm>

namespace kvo {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The character that starts at `text[at]` as the user reads it: an invisible one by its
// escape, any other whole, all its UTF-8 bytes.
std::string shown(std::string_view text, std::size_t at) {
    std::string character = escapedByte(text[at]);
    for (std::size_t next = at + 1; next < text.size() && continuesCharacter(text[next]); ++next)
        character += text[next];
    return character;
}

[[noreturn]] void refuse(std::string_view text, std::size_t at, int line, int column) {
    throw TileBlockError("Não foi possível colar: o texto copiado tem o caractere '" +
                         shown(text, at) + "' na linha " + std::to_string(line) + ", coluna " +
                         std::to_string(column) +
                         ".\rSó podem ser colados os caracteres de 0 a 9 e de A a G, uma linha "
                         "do texto para cada linha do mapa.");
}

} // namespace

TileBlock TileBlock::of(const MapGrid& grid, const CellArea& area) {
    TileBlock block;
    for (int row = area.top; row <= area.bottom; ++row) {
        std::string& tiles = block.rows.emplace_back();
        for (int column = area.left; column <= area.right; ++column)
            tiles += grid.cellChars()[grid.size().cellAt(row, column)];
    }
    return block;
}

std::string TileBlock::text() const {
    std::string text;
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

std::vector<CellChange> TileBlock::laidAt(CellPlace topLeft, const MapSize& size) const {
    std::vector<CellChange> cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const CellPlace at{topLeft.row + int(r), topLeft.column + int(c)};
            if (at.onMap(size)) cells.push_back({at.cell(size), tileIndexOfCharacter(rows[r][c])});
        }
    }
    return cells;
}

CellArea TileBlock::areaAt(CellPlace topLeft, const MapSize& size) const {
    std::size_t columns = 0;
    for (const std::string& row : rows)
        columns = std::max(columns, row.size());
    const CellPlace bottomRight{topLeft.row + int(rows.size()) - 1,
                                topLeft.column + int(columns) - 1};
    return CellArea::spanning(topLeft, bottomRight, size);
}

TileBlock readTileBlock(std::string_view text, const MapSize& size) {
    TileBlock block;
    bool anyTile = false;
    int line = 1, column = 0;
    std::string row;
    const auto endRow = [&] {
        if (block.rows.size() < std::size_t(size.rows())) block.rows.push_back(row);
        row.clear();
        ++line;
        column = 0;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
            if (c == '\r') ++at;
            endRow();
            continue;
        }
        ++column;
        if (!isTileCharacter(c)) refuse(text, at, line, column);
        anyTile = true;
        if (column <= size.columns()) row += c;
    }
    if (column > 0) endRow();
    // Empty rows after the last tile that was kept make the block no larger.
    while (!block.rows.empty() && block.rows.back().empty())
        block.rows.pop_back();
    if (!anyTile)
        throw TileBlockError("Não foi possível colar: o texto copiado não tem nenhum caractere "
                             "de 0 a 9 ou de A a G.");
    if (block.rows.empty())
        throw TileBlockError("Não foi possível colar: nenhum caractere do texto copiado está nas " +
                             std::to_string(size.rows()) + " primeiras linhas e nas " +
                             std::to_string(size.columns()) +
                             " primeiras colunas, as que cabem no mapa.");
    return block;
}

} // namespace kvo
