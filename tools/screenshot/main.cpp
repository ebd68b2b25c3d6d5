// kvo-xshot EDITOR OUTPUT.png: starts the editor on the current X display, paints a small
// scene with the palette, the mouse and the rectangle in the mode Bordas automáticas, saves a
// picture of the main window and ends it.
// kvo-xshot --check EDITOR MAP OUTPUT.png: starts the editor with MAP, widens its window to
// show the whole map, turns "Verificar jogabilidade" on with Ctrl+J, saves a picture of the
// window and ends it.
// kvo-xshot --level EDITOR LEVEL SEAM.png WHOLE.png: opens the joined map LEVEL whole in a wide
// window, drags a platform with Bordas automáticas (E) across the seam of maps 1 and 2, saves a
// picture of the window at 100 % around that seam and one at "Nível inteiro", and ends it.

#include "EditorScreen.h"
#include "XDriver.h"

#include <X11/keysym.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kStartDeadlineMs = 30000;

// (tile index, cells) clicked with the pencil: bonuses and a spike.
const std::vector<std::pair<int, std::vector<int>>> kClicked = {
    {16, {323, 325, 327}},
    {15, {420}},
};

// (tile index, corner cell, opposite corner cell) of the rectangles dragged with Bordas
// automáticas on, which lay the edge pieces: the ground, the pool let into it, and a ledge.
const std::vector<std::tuple<int, int, int>> kRectangles = {
    {1, 401, 469},
    {11, 416, 469},
    {1, 369, 372},
};

int fail(const char* what) {
    std::fprintf(stderr, "kvo-xshot: %s\n", what);
    return 1;
}

// The whole map and the end block beside it, at the window's designed height.
const QSize kWholeMapWindow(1642, 590);

int shootCheck(kvo::xdriver::XDriver& x, const QString& program, const QString& map,
               const QString& shot) {
    QProcess editor;
    editor.start(program, {map});
    if (!editor.waitForStarted()) return fail("the editor did not start");
    const QString title = QStringLiteral("Arquivo atual");
    auto window = x.waitForWindow(title, kStartDeadlineMs);
    if (!window) return fail("no main window appeared");
    x.requestSize(*window, kWholeMapWindow);
    for (int tries = 0; tries < 100 && window && window->area.size() != kWholeMapWindow;
         ++tries, QThread::msleep(50))
        window = x.findWindow(title);
    if (!window) return fail("the main window went away");
    QThread::msleep(500); // let the first paint reach the screen
    const auto origin = kvo::xdriver::findMapOrigin(x.grab(window->area));
    if (!origin) return fail("the map is not on the screen");
    // A click on the window's empty part gives it the keys where no window manager runs.
    x.click(window->area.topLeft() + *origin + QPoint(kWholeMapWindow.width() - 100, 400));
    QThread::msleep(100);
    x.pressKeys({XK_Control_L, XK_j});
    x.movePointer(window->area.bottomRight() + QPoint(40, 40));
    QThread::msleep(500);
    const bool saved = x.grab(window->area).save(shot);
    editor.terminate();
    editor.waitForFinished();
    return saved ? 0 : fail("the picture could not be saved");
}

// The whole level's window: wide enough for a level of three maps at 10 pixels a cell.
const QSize kLevelWindow(1560, 560);
constexpr int kSeamScroll = 38; // arrow key steps of a column: columns 39 on are in sight
constexpr int kCell = 32;

int shootLevel(kvo::xdriver::XDriver& x, const QString& program, const QString& level,
               const QString& seamShot, const QString& wholeShot) {
    QProcess editor;
    editor.start(program, {level});
    if (!editor.waitForStarted()) return fail("the editor did not start");
    if (!x.waitForWindowTitled(QStringLiteral("Abrir mapa unido"), kStartDeadlineMs))
        return fail("no question which map to open");
    QThread::msleep(300);
    x.pressKey(XK_Return); // "Nível inteiro", the first entry
    auto window = x.waitForWindow(QString::fromUtf8("(nível inteiro, 3 mapas)"), kStartDeadlineMs);
    if (!window) return fail("the level did not open");
    x.requestSize(*window, kLevelWindow);
    QThread::msleep(800);
    window = x.findWindow(QString::fromUtf8("(nível inteiro"));
    const auto origin = kvo::xdriver::findMapOrigin(x.grab(window->area));
    if (!origin) return fail("the level is not on the screen");
    const QPoint map = window->area.topLeft() + *origin;
    for (int k = 0; k < kSeamScroll; ++k)
        x.pressKey(XK_Right);
    QThread::msleep(500); // the palette panel follows the scrolled map
    const auto cellAt = [&](int row, int column) {
        return map + QPoint(kCell * (column - 1 - kSeamScroll) + kCell / 2,
                            kCell * (row - 1) + kCell / 2);
    };
    x.click(map + kvo::xdriver::paletteEntryCentre(1));
    QThread::msleep(300);
    x.pressKey(XK_e);
    x.pressButton(cellAt(5, 44));
    QThread::msleep(100); // the press reaches the editor before the pointer moves on
    x.movePointer(cellAt(5, 57));
    x.releaseButton();
    x.movePointer(cellAt(7, 54)); // the position line names map 2's cell
    QThread::msleep(500);
    if (!x.grab(window->outer).save(seamShot)) return fail("the picture could not be saved");
    x.pressKeys({XK_Control_L, XK_9}); // "Nível inteiro"
    QThread::msleep(500);
    x.movePointer(map + QPoint(1250, 60)); // over map 3
    QThread::msleep(500);
    const bool saved = x.grab(window->outer).save(wholeShot);
    editor.terminate();
    editor.waitForFinished();
    return saved ? 0 : fail("the picture could not be saved");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    kvo::xdriver::XDriver x;
    if (argc == 5 && QLatin1String(argv[1]) == QLatin1String("--check"))
        return shootCheck(x, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    if (argc == 6 && QLatin1String(argv[1]) == QLatin1String("--level"))
        return shootLevel(x, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (argc != 3)
        return fail("usage: kvo-xshot EDITOR OUTPUT.png, kvo-xshot --check EDITOR MAP "
                    "OUTPUT.png, or kvo-xshot --level EDITOR LEVEL SEAM.png WHOLE.png");
    QProcess editor;
    editor.start(QString::fromLocal8Bit(argv[1]), {});
    if (!editor.waitForStarted()) return fail("the editor did not start");
    const auto window = x.waitForWindow(QStringLiteral("Editor de mapas 2D"), kStartDeadlineMs);
    if (!window) return fail("no main window appeared");
    QThread::msleep(500); // let the first paint reach the screen
    const auto origin = kvo::xdriver::findMapOrigin(x.grab(window->area));
    if (!origin) return fail("the map is not on the screen");
    const QPoint map = window->area.topLeft() + *origin;
    for (const auto& [tile, cells] : kClicked) {
        x.click(map + kvo::xdriver::paletteEntryCentre(tile));
        for (int cell : cells)
            x.click(map + kvo::xdriver::cellCentre(cell));
    }
    x.pressKey(XK_e);
    x.pressKey(XK_r);
    for (const auto& [tile, first, last] : kRectangles) {
        x.click(map + kvo::xdriver::paletteEntryCentre(tile));
        x.pressButton(map + kvo::xdriver::cellCentre(first));
        QThread::msleep(100); // the press reaches the editor before the pointer moves on
        x.movePointer(map + kvo::xdriver::cellCentre(last));
        x.releaseButton();
    }
    // Off the map, so that no cell is outlined in the picture.
    x.movePointer(window->area.bottomRight() + QPoint(40, 40));
    QThread::msleep(500);
    const bool saved = x.grab(window->area).save(QString::fromLocal8Bit(argv[2]));
    editor.terminate();
    editor.waitForFinished();
    return saved ? 0 : fail("the picture could not be saved");
}
