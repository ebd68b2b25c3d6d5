#pragma once
// The map being edited: the one way its cells change. Every edit is an undoable step on the
// document's history and says which cells it changed; reading a file and starting a new map
// replace the cells without a step and clear the history. The map counts as modified while
// the history stands away from its clean point: a save sets that point, a failed save leaves
// none. The palette's current tile, what painting puts into cells, the selection and the file
// the map belongs to are kept here too, each with its signal; none of them is an edit.

#include "document/CurrentFile.h"

#include "kvo/JoinedMap.h"
#include "kvo/MapGrid.h"
#include "kvo/MapShapes.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvo::ui {

class CellEdit;
using kvo::CellChange;

class MapDocument : public QObject {
    Q_OBJECT
public:
    // An edit that is an undo step of its own, not part of a stroke.
    static constexpr int kOwnStep = 0;

    MapDocument();
    ~MapDocument() override;

    const kvo::MapGrid& grid() const { return grid_; }
    int tileAt(int cell) const { return grid_.tileAt(cell); }

    int currentTile() const { return currentTile_; }
    // Tile index 0 ... 16 becomes the current tile (std::out_of_range for any other index),
    // chosen anew even when it is the current one already.
    void selectTile(int index);

    // The rectangle of cells selected for copying, cutting and clearing, if any.
    const std::optional<kvo::CellArea>& selection() const { return selection_; }
    void select(const std::optional<kvo::CellArea>& area);

    bool isModified() const { return !history_.isClean(); }
    // The map is what its file holds now.
    void markSaved() { history_.setClean(); }
    // The map differs from every file, whatever undo or redo does later.
    void markUnsaved() { history_.resetClean(); }
    QUndoStack& history() { return history_; }

    const CurrentFile& currentFile() const { return currentFile_; }
    void setCurrentFile(const CurrentFile& file);

    // The cells of `changes` take their tiles, in that order, as the undo step `name`. A cell
    // that already holds its tile still takes it, and the map counts as modified all the same.
    // Edits given the same stroke number (newStroke()) make one undo step together while no
    // other step, undo or save comes between them. Throws std::out_of_range, changing nothing, for
    // a cell off the map or a tile without a kind.
    void edit(const QString& name, std::vector<CellChange> changes, int stroke = kOwnStep);
    // An edit that gives `cells` the current tile.
    void paint(const QString& name, const std::vector<int>& cells, int stroke = kOwnStep);
    // A number for the edits of one stroke, never given before.
    int newStroke() { return ++lastStroke_; }

    // Reads the map file `path` over the cells, which are not reset first; the history is
    // cleared and the selection dropped before. A read error passes on once the cells read so far
    // are reported changed.
    void read(const std::string& path);
    // The same with map `map` (1 ... n) of the joined map `joined` in place of a file.
    void readMapOf(const kvo::JoinedMap& joined, int map);
    // Every slot holds tile 0 again, on a map of `size`; the history is cleared and the
    // selection dropped.
    void clear(const kvo::MapSize& size = kvo::kPlainMapSize);

signals:
    // The cells shown anew: an edit, its undo or redo, a read or a clear (every cell of the
    // map, whatever its size).
    void cellsChanged(const std::vector<int>& cells);
    // selectTile() has chosen tile `index`.
    void tileChosen(int index);
    void selectionChanged();
    void currentFileChanged();
    // isModified() has become `modified`.
    void modifiedChanged(bool modified);
    // A read or a clear has put another map in the cells' place.
    void replaced();

private:
    friend class CellEdit;
    // Sets the cells in order, recording into `before` (when given) what each held just before
    // its change, and reports them changed.
    void setTiles(const std::vector<CellChange>& changes, std::vector<CellChange>* before);
    void reportEveryCellChanged();
    // Starts afresh and lets `reader` store a map over the cells, reporting them changed
    // whether it finishes or throws.
    void readWith(const std::function<void(kvo::MapGrid&)>& reader);
    // The cells change without a step: no history before, no selection.
    void startAfresh();

    kvo::MapGrid grid_;
    QUndoStack history_;
    int currentTile_ = 0;
    std::optional<kvo::CellArea> selection_;
    int lastStroke_ = kOwnStep;
    CurrentFile currentFile_;
};

} // namespace kvo::ui
