#include "document/CellEdit.h"

namespace kvo::ui {
namespace {
// Every stroke's steps share one id; mergeWith tells the strokes apart.
constexpr int kStrokeStepId = 1;
constexpr int kNeverMerges = -1;
} // namespace

CellEdit::CellEdit(MapDocument& document, const QString& name, std::vector<CellTile> changes,
                   int stroke)
    : QUndoCommand(name), document_(document), changes_(std::move(changes)), stroke_(stroke) {}

// Each change records what its cell held just before it, so a cell set twice undoes to the
// tile it held before the first.
void CellEdit::redo() {
    before_.clear();
    before_.reserve(changes_.size());
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
        before_.push_back({change->cell, document_.tileAt(change->cell)});
    document_.setTiles(changes_);
}

void CellEdit::undo() { document_.setTiles(before_); }

int CellEdit::id() const { return stroke_ == MapDocument::kOwnStep ? kNeverMerges : kStrokeStepId; }

bool CellEdit::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const CellEdit*>(other);
    if (later->stroke_ != stroke_) return false;
    changes_.insert(changes_.end(), later->changes_.begin(), later->changes_.end());
    before_.insert(before_.begin(), later->before_.begin(), later->before_.end());
    return true;
}

} // namespace kvo::ui
