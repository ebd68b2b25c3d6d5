#include "document/CellEdit.h"

namespace kvo::ui {

CellEdit::CellEdit(MapDocument& document, const QString& name, std::vector<CellChange> changes,
                   int stroke)
    : QUndoCommand(name), document_(document), changes_(std::move(changes)), stroke_(stroke) {}

void CellEdit::redo() {
    before_.clear();
    document_.setTiles(changes_, &before_);
}

// Latest change first, so a cell set twice ends with the tile it held before the first.
void CellEdit::undo() {
    document_.setTiles(std::vector<CellChange>(before_.rbegin(), before_.rend()), nullptr);
}

void CellEdit::extend(const std::vector<CellChange>& changes) {
    document_.setTiles(changes, &before_);
    changes_.insert(changes_.end(), changes.begin(), changes.end());
}

} // namespace kvo::ui
