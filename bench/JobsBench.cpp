// The editor's main jobs inside one process, each registered beside its floor: the least work
// the same result needs (the same system calls done raw, one paint of the same pixels).
// Benchmarks named "job/<row>" and "floor/<row>"; bench_table pairs them up.

#include "PaintedMaps.h"
#include "PictureFixtures.h"
#include "ShownEditor.h"
#include "TempFolder.h"

#include "Application.h"
#include "Editor.h"
#include "MainWindow.h"
#include "MapView.h"
#include "MapZoom.h"
#include "commands/FileCommands.h"

#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"
#include "kvo/PictureFile.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using bench::PaintCounter;
using bench::settle;
using bench::ShownEditor;

// Where a cell of a plain map lies at 100 %, as the editor's view shows it, for the floors'
// view, which is no map view.
QRect cellBox(int cell) {
    const int side = kvo::MapGrid::kCellPixels;
    return QRect(side * (kvo::kPlainMapSize.columnOf(cell) - 1),
                 side * (kvo::kPlainMapSize.rowOf(cell) - 1), side, side);
}

// The floor's window: a bare main window with a menu bar and a 1642-px-wide scroll area holding
// one widget that paints the exposed part of a 1600 x 320 pixmap, shrunk `by` times (by whole
// pixels) when asked, and asks a repaint of the cell under the pointer while the left button
// is held.
class PixmapView : public QWidget {
public:
    PixmapView(QWidget* parent, int by) : QWidget(parent), pixmap_(1600, 320), by_(by) {
        pixmap_.fill(QColor(166, 202, 240));
        setGeometry(0, 0, 1600 / by, 320 / by + 1);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Rectangle by rectangle: through a clip of many rectangles Qt would copy the pixmap span by
    // span, handing bands of 64 rows to its thread pool and waiting for them.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& exposed : event->region())
            painter.drawPixmap(exposed, pixmap_,
                               QRect(exposed.topLeft() * by_, exposed.size() * by_));
    }
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        const int side = kvo::MapGrid::kCellPixels / by_;
        const QPoint at = event->position().toPoint();
        update(at.x() / side * side, at.y() / side * side, side, side);
    }

private:
    QPixmap pixmap_;
    int by_;
};

struct ShownBareWindow {
    QMainWindow window;
    QWidget* surface;
    PixmapView* view;
    std::unique_ptr<PaintCounter> painted;

    explicit ShownBareWindow(int shrunkBy = 1) {
        window.menuBar()->addMenu(QStringLiteral("Arquivo"))->addAction(QStringLiteral("Abrir"));
        auto* area = new QScrollArea(&window);
        surface = new QWidget;
        surface->resize(1642, 491);
        view = new PixmapView(surface, shrunkBy);
        area->setWidget(surface);
        window.setCentralWidget(area);
        window.resize(784, 586);
        painted = std::make_unique<PaintCounter>(*view);
        window.show();
        QCoreApplication::processEvents();
    }
};

// atualizarmapa at `step`, and its floor: the bare window's picture, shrunk `by` times.
void BM_RedrawJob(benchmark::State& state, kvo::ui::ZoomStep step) {
    ShownEditor shown;
    shown.editor.mainWindow().viewport().zoomTo(step);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int before = shown.painted.count;
        shown.editor.session().commands().run(kvo::ui::Command::RedrawMap);
        settle(state, shown.painted, before);
    }
}
BENCHMARK_CAPTURE(BM_RedrawJob, actual, kvo::ui::ZoomStep::Actual)
    ->Name("job/redraw")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RedrawJob, quarter, kvo::ui::ZoomStep::Quarter)
    ->Name("job/redraw-quarter")
    ->Unit(benchmark::kMicrosecond);

void BM_RedrawFloor(benchmark::State& state, int by) {
    ShownBareWindow shown(by);
    for (auto _ : state) {
        const int before = shown.painted->count;
        shown.view->update();
        settle(state, *shown.painted, before);
    }
}
BENCHMARK_CAPTURE(BM_RedrawFloor, actual, 1)->Name("floor/redraw")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RedrawFloor, quarter, 4)
    ->Name("floor/redraw-quarter")
    ->Unit(benchmark::kMicrosecond);

void BM_CellClickJob(benchmark::State& state) {
    ShownEditor shown;
    const QPoint place = shown.mapView.shownRect(7).center();
    for (auto _ : state) {
        const int before = shown.painted.count;
        QTest::mouseClick(&shown.mapView, Qt::LeftButton, {}, place);
        settle(state, shown.painted, before);
    }
}
BENCHMARK(BM_CellClickJob)->Name("job/cell-click")->Unit(benchmark::kMicrosecond);

void BM_CellClickFloor(benchmark::State& state) {
    ShownBareWindow shown;
    const QRect cell = cellBox(7);
    for (auto _ : state) {
        const int before = shown.painted->count;
        shown.view->update(cell);
        settle(state, *shown.painted, before);
    }
}
BENCHMARK(BM_CellClickFloor)->Name("floor/cell-click")->Unit(benchmark::kMicrosecond);

// Fifty cells in sight, each beside the one before: the top row from its left end to the
// window's right edge, the second row back, and on down.
std::vector<int> strokeCells() {
    constexpr int kInSight = 24; // whole columns in the designed window
    std::vector<int> cells;
    for (int row = 1; cells.size() < 50; ++row)
        for (int k = 0; k < kInSight && cells.size() < 50; ++k)
            cells.push_back(kvo::kPlainMapSize.cellAt(row, row % 2 ? k + 1 : kInSight - k));
    return cells;
}

// The left button pressed on the first of the stroke's cells, moved over each, released on
// the last: one mouse event a cell, through `view`.
void drag(QWidget& view, const std::vector<int>& cells, const std::function<QRect(int)>& box) {
    QTest::mousePress(&view, Qt::LeftButton, {}, box(cells.front()).center());
    for (int cell : cells)
        QTest::mouseMove(&view, box(cell).center());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, box(cells.back()).center());
}

void BM_StrokeJob(benchmark::State& state) {
    ShownEditor shown;
    const std::vector<int> cells = strokeCells();
    const auto box = [&shown](int cell) { return shown.mapView.shownRect(cell); };
    for (auto _ : state) {
        const int before = shown.painted.count;
        drag(shown.mapView, cells, box);
        settle(state, shown.painted, before);
    }
}
BENCHMARK(BM_StrokeJob)->Name("job/stroke")->Unit(benchmark::kMicrosecond);

// The same mouse events, each asking a repaint of its cell's rectangle, and a repaint of the
// line that names the cell under the pointer, in the editor's place and font.
void BM_StrokeFloor(benchmark::State& state) {
    ShownBareWindow shown;
    const std::vector<int> cells = strokeCells();
    const kvo::CellPlace last = kvo::CellPlace::of(cells.back(), kvo::kPlainMapSize);
    QLabel line(QStringLiteral("Linha %1, coluna %2, célula %3")
                    .arg(last.row)
                    .arg(last.column)
                    .arg(cells.back()),
                shown.surface);
    line.setGeometry(489, 472, 200, 14);
    line.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line.setAutoFillBackground(true);
    line.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int before = shown.painted->count;
        drag(*shown.view, cells, cellBox);
        line.update();
        settle(state, *shown.painted, before);
    }
}
BENCHMARK(BM_StrokeFloor)->Name("floor/stroke")->Unit(benchmark::kMicrosecond);

// The editor with the fill tool and tile 1, on a map of tile 1 after a first fill: a press then
// fills all of it, every cell painted anew. (Choosing another tile between presses is the
// palette's work, which repaints its texts and picture, not the fill's.)
struct FillingEditor : ShownEditor {
    FillingEditor() {
        editor.mainWindow().findChild<QAction*>(QStringLiteral("Preencher1"))->trigger();
        editor.session().document().selectTile(1);
        fill();
        QCoreApplication::processEvents();
    }
    void fill() { QTest::mouseClick(&mapView, Qt::LeftButton, {}, mapView.shownRect(1).center()); }
};

void BM_FillJob(benchmark::State& state) {
    FillingEditor shown;
    for (auto _ : state) {
        const int before = shown.painted.count;
        shown.fill();
        settle(state, shown.painted, before);
    }
}
BENCHMARK(BM_FillJob)->Name("job/fill")->Unit(benchmark::kMicrosecond);

void BM_UndoFillJob(benchmark::State& state) {
    FillingEditor shown;
    QUndoStack& history = shown.editor.session().document().history();
    for (auto _ : state) {
        const int before = shown.painted.count;
        shown.editor.session().commands().run(kvo::ui::Command::Undo);
        settle(state, shown.painted, before);
        state.PauseTiming();
        history.redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoFillJob)->Name("job/undo-fill")->Unit(benchmark::kMicrosecond);

// The raw system calls of reading a whole small file.
void rawRead(const std::string& path, char* buffer, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::read(fd, buffer, size));
    ::close(fd);
}

// The raw system calls of replacing a file atomically: a temporary file written, synced, renamed.
void rawAtomicWrite(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
}

void BM_ReadWriteJob(benchmark::State& state) {
    TempFolder folder;
    const std::string source = folder.file("map.txt");
    const std::string target = folder.file("copy.txt");
    kvo::writeMapFile(paintedMap(), source);
    for (auto _ : state) {
        kvo::MapGrid grid;
        kvo::readMapFile(grid, source);
        kvo::writeMapFile(grid, target);
    }
}
BENCHMARK(BM_ReadWriteJob)->Name("job/read-write")->Unit(benchmark::kMicrosecond);

void BM_ReadWriteFloor(benchmark::State& state) {
    TempFolder folder;
    const std::string source = folder.file("map.txt");
    const std::string target = folder.file("copy.txt");
    kvo::writeMapFile(paintedMap(), source);
    std::string bytes(kvo::kMapFileSize, '\0');
    for (auto _ : state) {
        rawRead(source, bytes.data(), bytes.size());
        rawAtomicWrite(target, bytes);
    }
}
BENCHMARK(BM_ReadWriteFloor)->Name("floor/read-write")->Unit(benchmark::kMicrosecond);

struct TenMaps {
    TempFolder folder;
    kvo::JoinRequest request;
    TenMaps() {
        const kvo::MapGrid grid = paintedMap();
        for (int slot = 0; slot < kvo::kJoinSlots; ++slot) {
            request.inputs[slot] = folder.file("map" + std::to_string(slot) + ".txt");
            kvo::writeMapFile(grid, request.inputs[slot]);
        }
        request.output = folder.file("mapaunido.txt");
    }
};

void BM_JoinJob(benchmark::State& state) {
    TenMaps maps;
    for (auto _ : state)
        kvo::joinMaps(maps.request, [](int) {});
}
BENCHMARK(BM_JoinJob)->Name("job/join")->Unit(benchmark::kMicrosecond);

void BM_JoinFloor(benchmark::State& state) {
    TenMaps maps;
    std::string inputs(kvo::kJoinSlots * kvo::kJoinReadLength, '\0');
    // Ten rows of ten 50-tile pieces, each row closed by "*".
    const std::string joined(kvo::kJoinRows * (kvo::kJoinSlots * 50 + 1), '0');
    for (auto _ : state) {
        for (int slot = 0; slot < kvo::kJoinSlots; ++slot)
            rawRead(maps.request.inputs[slot], inputs.data() + slot * kvo::kJoinReadLength,
                    kvo::kJoinReadLength);
        rawAtomicWrite(maps.request.output, joined);
    }
}
BENCHMARK(BM_JoinFloor)->Name("floor/join")->Unit(benchmark::kMicrosecond);

void BM_OpenJob(benchmark::State& state) {
    ShownEditor shown;
    const std::string path = shown.programDir.file("map.txt");
    kvo::writeMapFile(paintedMap(), path);
    for (auto _ : state) {
        const int before = shown.painted.count;
        kvo::ui::openMapFile(shown.editor.session(), path);
        settle(state, shown.painted, before);
    }
}
BENCHMARK(BM_OpenJob)->Name("job/open")->Unit(benchmark::kMicrosecond);

void BM_OpenFloor(benchmark::State& state) {
    ShownBareWindow shown;
    TempFolder folder;
    const std::string path = folder.file("map.txt");
    kvo::writeMapFile(paintedMap(), path);
    for (auto _ : state) {
        const int before = shown.painted->count;
        kvo::MapGrid grid;
        kvo::readMapFile(grid, path);
        shown.view->update();
        settle(state, *shown.painted, before);
    }
}
BENCHMARK(BM_OpenFloor)->Name("floor/open")->Unit(benchmark::kMicrosecond);

// A 32 x 33 picture file of each kind the loader reads, loaded as a tile keeps it.
constexpr int kPictureWidth = 32;
constexpr int kPictureHeight = 33;

QImage samplePicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            image.setPixel(x, y, qRgb(8 * x, 7 * y, 128));
    return image;
}

std::string pictureBytes(const std::string& format) {
    if (format == "emf") return fixtures::enhancedMetafile(847, 873); // 0.01 mm at 96 dpi
    if (format == "wmf") return fixtures::windowsMetafile(kPictureWidth, kPictureHeight, 96);
    const char* writer = format == "jpg"   ? "JPG"
                         : format == "ico" ? "ICO"
                         : format == "png" ? "PNG"
                                           : "BMP";
    return fixtures::encoded(samplePicture(), writer);
}

void BM_PictureJob(benchmark::State& state, const std::string& format) {
    TempFolder folder;
    const std::string path = folder.write("tile." + format, pictureBytes(format));
    for (auto _ : state)
        benchmark::DoNotOptimize(kvo::loadTilePicture(path));
}

void BM_PictureFloor(benchmark::State& state) {
    const std::string bmp = pictureBytes("bmp");
    const QByteArray bytes(bmp.data(), qsizetype(bmp.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(bytes, "BMP"));
}
BENCHMARK(BM_PictureFloor)->Name("floor/picture")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);
    for (const char* format : {"bmp", "jpg", "png", "ico", "emf", "wmf"})
        benchmark::RegisterBenchmark((std::string("job/picture-") + format).c_str(), BM_PictureJob,
                                     std::string(format))
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
