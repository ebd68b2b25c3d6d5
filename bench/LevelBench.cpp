// The editor's jobs on a whole level of ten maps, each beside the same job on one map as its
// floor: opening it, the redraw of what shows at 100 % and of all of it at "Nível inteiro", a
// fill of every cell, a stroke across a seam and Salvar. Benchmarks named "job/level-<row>" and
// "floor/level-<row>".

#include "PaintedMaps.h"
#include "ShownEditor.h"

#include "ClientArea.h"
#include "commands/FileCommands.h"

#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

#include <fstream>

namespace {

using bench::settle;
using bench::ShownEditor;

constexpr int kLevelMaps = 10;

// The editor with a file of `maps` maps of cells painted by `painted` open: the whole level,
// or for one map the map file.
struct EditorWithMaps : ShownEditor {
    std::string path = programDir.file("nivel.txt");

    EditorWithMaps(int maps, kvo::MapGrid (*painted)(kvo::MapSize)) {
        const kvo::MapGrid grid = painted(kvo::MapSize::ofMaps(maps));
        std::ofstream(path, std::ios::binary)
            << (maps == 1 ? kvo::mapFileText(grid) : kvo::joinedMapText(kvo::joinedMapOf(grid)));
        open();
        QCoreApplication::processEvents();
    }
    // Abrir's steps once the file is chosen: telling its format, the question which map (the
    // whole level answered), the read and the redraw.
    void open() {
        kvo::ui::EditorSession& session = editor.session();
        kvo::ui::openMapFile(session, path, *kvo::ui::chooseMapToOpen(session, path));
    }
    kvo::ui::ClientArea& clientArea() {
        return *editor.mainWindow().findChild<kvo::ui::ClientArea*>(QStringLiteral("clientArea"));
    }
    void redraw() { editor.session().commands().run(kvo::ui::Command::RedrawMap); }
    void trigger(const char* item) {
        editor.mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger();
        QCoreApplication::processEvents();
    }
    // The map scrolled so that column `column` (from 1) stands at the visible part's left edge.
    void scrollTo(int column) {
        clientArea().horizontalScrollBar()->setValue(mapView.cellSide() * (column - 1));
        QCoreApplication::processEvents();
    }
};

// Times `step` again and again, each time until what it changed has been painted.
template <typename Step>
void timeShown(benchmark::State& state, EditorWithMaps& shown, const Step& step) {
    for (auto _ : state) {
        const int before = shown.painted.count;
        step();
        settle(state, shown.painted, before);
    }
}

void BM_LevelOpen(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, paintedMap);
    timeShown(state, shown, [&shown] { shown.open(); });
}

// atualizarmapa at 100 % with the middle of the level in sight (the seam of maps 5 and 6), or
// the map's start.
void BM_LevelRedraw(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, paintedMap);
    shown.scrollTo(maps == 1 ? 1 : 240);
    timeShown(state, shown, [&shown] { shown.redraw(); });
}

// atualizarmapa with all of it in sight: "Nível inteiro", or "Mapa inteiro" for one map.
void BM_LevelRedrawWhole(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, paintedMap);
    shown.trigger("Mapainteiro1");
    timeShown(state, shown, [&shown] { shown.redraw(); });
}

// The fill tool with tile 1 on a level of tile 1: a press fills every cell anew.
void BM_LevelFill(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, [](kvo::MapSize size) { return mapOf(1, size); });
    shown.trigger("Preencher1");
    shown.editor.session().document().selectTile(1);
    const QPoint first = shown.mapView.shownRect(1).center();
    timeShown(state, shown, [&] { QTest::mouseClick(&shown.mapView, Qt::LeftButton, {}, first); });
}

// Fifty cells in sight from column `left` on, each beside the one before: along the top row to
// the visible part's right edge, back along the second row, and on down.
std::vector<int> strokeCells(const kvo::MapSize& size, int left) {
    constexpr int kInSight = 24; // whole columns in the designed window
    std::vector<int> cells;
    for (int row = 1; cells.size() < 50; ++row)
        for (int k = 0; k < kInSight && cells.size() < 50; ++k)
            cells.push_back(size.cellAt(row, left + (row % 2 ? k : kInSight - 1 - k)));
    return cells;
}

// The pencil dragged over fifty cells in sight, one mouse event a cell: across the seam of
// maps 1 and 2 on the level, inside the map on one map.
void BM_LevelStroke(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, paintedMap);
    const int left = maps == 1 ? 1 : 39; // columns 39 to 62 hold the seam at 50 | 51
    shown.scrollTo(left);
    const std::vector<int> cells = strokeCells(shown.editor.session().grid().size(), left);
    std::vector<QPoint> points;
    for (int cell : cells)
        points.push_back(shown.mapView.shownRect(cell).center());
    timeShown(state, shown, [&] {
        QTest::mousePress(&shown.mapView, Qt::LeftButton, {}, points.front());
        for (const QPoint& point : points)
            QTest::mouseMove(&shown.mapView, point);
        QTest::mouseRelease(&shown.mapView, Qt::LeftButton, {}, points.back());
    });
}

// Salvar of the level into every map's place, or of the map file.
void BM_LevelSave(benchmark::State& state, int maps) {
    EditorWithMaps shown(maps, paintedMap);
    for (auto _ : state)
        shown.editor.session().commands().run(kvo::ui::Command::SaveMap);
}

// Registers `run` as "job/level-<row>" on ten maps and as "floor/level-<row>" on one.
bool registerRow(const std::string& row, void (*run)(benchmark::State&, int)) {
    for (const auto& [name, maps] :
         {std::pair{"job/level-", kLevelMaps}, std::pair{"floor/level-", 1}})
        benchmark::RegisterBenchmark((name + row).c_str(), run, maps)
            ->Unit(benchmark::kMicrosecond);
    return true;
}

const bool kRegistered =
    registerRow("open", BM_LevelOpen) && registerRow("redraw", BM_LevelRedraw) &&
    registerRow("redraw-whole", BM_LevelRedrawWhole) && registerRow("fill", BM_LevelFill) &&
    registerRow("stroke", BM_LevelStroke) && registerRow("save", BM_LevelSave);

} // namespace
