#pragma once
// The undo step of every edit: the cells it set, in order, each with the tile it held just
// before. The parts of one stroke carry its number as their id, so the history joins each to
// the stroke's step while that step stands on top, and the whole stroke undoes at once.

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
    // The stroke's number; none (-1) for an edit that is a step of its own.
    int id() const override;
    // `next`, a later part of the same stroke that has been done already, joins this step.
    bool mergeWith(const QUndoCommand* next) override;

private:
    MapDocument& document_;
    std::vector<CellChange> changes_;
    std::vector<CellChange> before_; // what each change's cell held just before it
    int stroke_;
};

} // namespace kvo::ui
