#include "tools/EdgeBrushTool.h"

#include "document/MapDocument.h"

#include "kvo/EdgeRules.h"

namespace kvo::ui {

// Cell by cell, so that each cell's pieces follow from those the cells before it have laid.
void EdgeBrushTool::paint(const std::vector<int>& cells, int stroke) {
    const kvo::CellTileLookup tileOf = [this](int cell) { return document_.tileAt(cell); };
    for (int cell : cells)
        document_.edit(
            QString::fromUtf8("Pincel de bordas"),
            kvo::edgeBrushChanges(document_.grid().size(), tileOf, cell, document_.currentTile()),
            stroke);
}

} // namespace kvo::ui
