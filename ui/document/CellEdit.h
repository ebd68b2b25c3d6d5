#pragma once
// The undo step of every edit: the cells it set, in order, each with the tile it held just
// before. A stroke's later parts join its step while it stands on top of the history, so the
// whole stroke undoes at once.

#include "document/MapDocument.h"

#include <QUndoCommand>

#include <vector>

namespace kvo::ui {

class CellEdit : public QUndoCommand {
public:
    CellEdit(MapDocument& document, const QString& name, std::vector<CellChange> changes,
             int stroke);

    void redo() override;
    void undo() override;

    int stroke() const { return stroke_; }
    // Sets `changes` now as the step's latest part.
    void extend(const std::vector<CellChange>& changes);

private:
    MapDocument& document_;
    std::vector<CellChange> changes_;
    std::vector<CellChange> before_; // what each change's cell held just before it
    int stroke_;
};

} // namespace kvo::ui
