#include "document/MapDocument.h"

#include "document/CellEdit.h"

#include "kvo/MapFile.h"
#include "kvo/TileCatalogue.h"

#include <stdexcept>

namespace kvo::ui {
namespace {

void checkChanges(const kvo::MapSize& size, const std::vector<CellChange>& changes) {
    for (const CellChange& change : changes) {
        if (!size.holdsCell(change.cell))
            throw std::out_of_range("cell " + std::to_string(change.cell) + " is not on the map");
        kvo::tileKind(change.tile); // refuses an index without a kind
    }
}

} // namespace

MapDocument::MapDocument() {
    connect(&history_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

// The history clears itself as it goes, and would report that to a document half gone.
MapDocument::~MapDocument() { history_.blockSignals(true); }

void MapDocument::selectTile(int index) {
    kvo::tileKind(index); // refuses an index without a kind
    currentTile_ = index;
    emit tileChosen(index);
}

void MapDocument::select(const std::optional<kvo::CellArea>& area) {
    if (area == selection_) return;
    selection_ = area;
    emit selectionChanged();
}

// The history joins a stroke's part to the step on top when that step is of the same stroke and
// no save has made it the clean point (CellEdit::id() and mergeWith()).
void MapDocument::edit(const QString& name, std::vector<CellChange> changes, int stroke) {
    checkChanges(grid_.size(), changes);
    history_.push(new CellEdit(*this, name, std::move(changes), stroke));
}

void MapDocument::setCurrentFile(const CurrentFile& file) {
    if (file == currentFile_) return;
    currentFile_ = file;
    emit currentFileChanged();
}

void MapDocument::startAfresh() {
    history_.clear();
    select(std::nullopt);
    emit replaced();
}

void MapDocument::paint(const QString& name, const std::vector<int>& cells, int stroke) {
    std::vector<CellChange> changes;
    changes.reserve(cells.size());
    for (int cell : cells)
        changes.push_back({cell, currentTile_});
    edit(name, std::move(changes), stroke);
}

void MapDocument::read(const std::string& path) {
    readWith([&path](kvo::MapGrid& grid) { kvo::readMapFile(grid, path); });
}

void MapDocument::readMapOf(const kvo::JoinedMap& joined, int map) {
    readWith([&](kvo::MapGrid& grid) { kvo::readMapOfJoinedMap(grid, joined, map); });
}

void MapDocument::readWith(const std::function<void(kvo::MapGrid&)>& reader) {
    startAfresh();
    try {
        reader(grid_);
    } catch (...) {
        reportEveryCellChanged();
        throw;
    }
    reportEveryCellChanged();
}

void MapDocument::clear(const kvo::MapSize& size) {
    startAfresh();
    grid_ = kvo::MapGrid(size);
    reportEveryCellChanged();
}

void MapDocument::setTiles(const std::vector<CellChange>& changes,
                           std::vector<CellChange>* before) {
    std::vector<int> cells;
    cells.reserve(changes.size());
    for (const CellChange& change : changes) {
        if (before) before->push_back({change.cell, grid_.tileAt(change.cell)});
        grid_.setTile(change.cell, change.tile);
        cells.push_back(change.cell);
    }
    emit cellsChanged(cells);
}

void MapDocument::reportEveryCellChanged() { emit cellsChanged(grid_.size().everyCell()); }

} // namespace kvo::ui
