#include "document/CellEdit.h"

namespace kvo::ui {

CellEdit::CellEdit(MapDocument& document, const QString& name, std::vector<CellChange> changes,
                   int stroke)
    : QUndoCommand(name), document_(document), changes_(std::move(changes)), stroke_(stroke) {}

void CellEdit::redo() {
    before_.clear();
    before_.reserve(changes_.size());
    document_.setTiles(changes_, &before_);
}

// Latest change first, so a cell set twice ends with the tile it held before the first.
void CellEdit::undo() {
    document_.setTiles(std::vector<CellChange>(before_.rbegin(), before_.rend()), nullptr);
}

int CellEdit::id() const { return stroke_ == MapDocument::kOwnStep ? -1 : stroke_; }

bool CellEdit::mergeWith(const QUndoCommand* next) {
    const auto& part = static_cast<const CellEdit&>(*next); // the same id: a CellEdit too
    changes_.insert(changes_.end(), part.changes_.begin(), part.changes_.end());
    before_.insert(before_.end(), part.before_.begin(), part.before_.end());
    return true;
}

} // namespace kvo::ui
