#pragma once
// What the in-process benchmarks of the editor share: the editor as the program builds it,
// shown, with prompts that answer without a window (QuietPrompts.h), and a count of the map
// view's paints, so that every measured step is seen to repaint.

#include "QuietPrompts.h"
#include "TempFolder.h"

#include "Editor.h"
#include "MainWindow.h"
#include "MapView.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace bench {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Lets the event loop run every pending update; fails the benchmark when `counter` saw no paint.
inline void settle(benchmark::State& state, const PaintCounter& counter, int before) {
    QCoreApplication::processEvents();
    if (counter.count == before) state.SkipWithError("the step painted nothing");
}

// The editor as the program builds it, shown, its map view painted once.
struct ShownEditor {
    TempFolder programDir;
    QuietPrompts prompts;
    NoUrlOpener urlOpener;
    kvo::ui::Editor editor{prompts, urlOpener, 0,
                           QString::fromStdString(programDir.path().string() + "/")};
    kvo::ui::MapView& mapView =
        *editor.mainWindow().findChild<kvo::ui::MapView*>(QStringLiteral("grid"));
    PaintCounter painted{mapView};

    ShownEditor() {
        editor.mainWindow().show();
        QCoreApplication::processEvents();
    }
};

} // namespace bench
