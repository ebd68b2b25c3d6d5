// kvo-xshot EDITOR OUTPUT.png: starts the editor on the current X display, paints a small
// scene with the palette, the mouse and the edge brush, saves a picture of the main window and
// ends it.
// kvo-xshot --check EDITOR MAP OUTPUT.png: starts the editor with MAP, widens its window to
// show the whole map, turns "Verificar jogabilidade" on with Ctrl+J, saves a picture of the
// window and ends it.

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

// (tile index, first cell, last cell) dragged along a row with the edge brush, which lays the
// edge pieces: the ground against a pool of water, the pool, and a ledge.
const std::vector<std::tuple<int, int, int>> kBrushed = {
    {1, 401, 415}, {1, 451, 465}, {11, 416, 419}, {11, 466, 469}, {1, 369, 372},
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

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    kvo::xdriver::XDriver x;
    if (argc == 5 && QLatin1String(argv[1]) == QLatin1String("--check"))
        return shootCheck(x, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    if (argc != 3)
        return fail(
            "usage: kvo-xshot EDITOR OUTPUT.png, or kvo-xshot --check EDITOR MAP OUTPUT.png");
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
    for (const auto& [tile, first, last] : kBrushed) {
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
