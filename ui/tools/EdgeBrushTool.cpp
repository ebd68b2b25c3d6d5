#include "tools/EdgeBrushTool.h"

#include "document/MapDocument.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/EdgeRules.h"

namespace kvo::ui {

EdgeBrushTool::EdgeBrushTool(MapDocument& document)
    : PencilTool(document,
                 {"Pincel de bordas", "Pinceldebordas1", "toolEdgeBrush", "E",
                  "Pincel de bordas (E): pinta como o lápis e acerta as bordas sozinho:\n"
                  "com um bloco (1 a 9), água (B, C) ou lava (D, E), a célula pintada e as "
                  "vizinhas\nrecebem as peças de borda certas; com o bloco vazio (0), apaga e "
                  "refaz as bordas",
                  kvo::pictures::editIcon(kvo::pictures::EditIcon::EdgeBrush)}) {}

// Cell by cell, so that each cell's pieces follow from those the cells before it have laid.
void EdgeBrushTool::paint(const std::vector<int>& cells, int stroke) {
    MapDocument& map = document();
    const kvo::CellTileLookup tileOf = [&map](int cell) { return map.tileAt(cell); };
    for (int cell : cells)
        map.edit(stepName(),
                 kvo::edgeBrushChanges(map.grid().size(), tileOf, cell, map.currentTile()), stroke);
}

} // namespace kvo::ui
