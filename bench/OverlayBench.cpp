// The playability overlay's update after one painted cell, on the level of ten maps in the
// editor's view with "Verificar jogabilidade" on: the cell painted through the document as a
// tool paints it, the level checked again, the verdict and the overlay's figures made anew, and
// the map view with its overlay repainted. Its floor is the check's, a 4-connected flood fill of
// the same level (floor/flood-fill, ReachBench.cpp); its goal is one frame, 16 ms.

#include "PlayableLevel.h"
#include "TempFolder.h"

#include "Editor.h"
#include "MainWindow.h"
#include "MapView.h"
#include "UrlOpener.h"
#include "prompts/ScriptedPrompts.h"
#include "reach/ReachOverlay.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

class NoUrlOpener final : public kvo::ui::UrlOpener {
public:
    void open(const QString&) override {}
};

// The editor shown with the level in its view and the check on.
struct CheckedLevel {
    TempFolder programDir;
    kvo::ui::ScriptedPrompts prompts;
    NoUrlOpener urlOpener;
    kvo::ui::Editor editor{prompts, urlOpener, 0,
                           QString::fromStdString(programDir.path().string() + "/")};
    kvo::ui::MapDocument& document = editor.session().document();

    CheckedLevel() {
        const kvo::LevelTiles level = bench::playableLevel();
        const kvo::MapSize size = kvo::MapSize::ofMaps(level.width / kvo::MapSize::kMapColumns);
        document.clear(size);
        std::vector<kvo::CellChange> cells;
        for (int cell = 1; cell <= size.cells(); ++cell)
            cells.push_back({cell, level.tiles[static_cast<std::size_t>(cell - 1)]});
        document.edit(QStringLiteral("nível"), cells);
        editor.mainWindow().show();
        editor.session().commands().run(kvo::ui::Command::CheckPlayability);
        QCoreApplication::processEvents();
    }
    kvo::ui::ReachOverlay& overlay() {
        return *editor.mainWindow().mapView().findChild<kvo::ui::ReachOverlay*>();
    }
};

// A cell on the run's way, in sight: a block there, the run goes over it; gone again, the run
// is what it was. Each step changes the path the overlay draws.
void BM_OverlayUpdateJob(benchmark::State& state) {
    CheckedLevel shown;
    const int cell = kvo::MapSize::ofMaps(10).cellAt(8, 6);
    int tile = 1;
    for (auto _ : state) {
        const kvo::ui::ReachFigures figuresBefore = shown.overlay().figures();
        shown.document.edit(QStringLiteral("Lápis"), {{cell, tile}});
        QCoreApplication::processEvents();
        if (shown.overlay().figures() == figuresBefore)
            state.SkipWithError("the overlay did not change");
        tile = 1 - tile;
    }
}
BENCHMARK(BM_OverlayUpdateJob)->Name("job/overlay-update")->Unit(benchmark::kMicrosecond);

} // namespace
