#pragma once
// The undo step of every edit: the cells it set, in order, with the tiles they held before.
// The steps of one stroke merge into the first, so the whole stroke undoes at once.

#include "document/MapDocument.h"

#include <QUndoCommand>

#include <vector>

namespace kvo::ui {

class CellEdit : public QUndoCommand {
public:
    CellEdit(MapDocument& document, const QString& name, std::vector<CellTile> changes, int stroke);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    MapDocument& document_;
    std::vector<CellTile> changes_;
    std::vector<CellTile> before_; // the tiles the cells held, latest change first
    int stroke_;
};

} // namespace kvo::ui
