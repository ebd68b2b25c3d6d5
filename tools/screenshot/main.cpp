// kvo-xshot EDITOR OUTPUT.png: starts the editor on the current X display, paints a small
// scene with the palette and the mouse, saves a picture of the main window and ends it.

#include "EditorScreen.h"
#include "XDriver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kStartDeadlineMs = 30000;

// (tile index, cells) painted for the picture: ground, a pool of water and a bonus.
const std::vector<std::pair<int, std::vector<int>>> kScene = {
    {3, {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415}},
    {1, {451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464, 465}},
    {12, {416, 417, 418, 419}},
    {11, {466, 467, 468, 469}},
    {2, {370}},
    {16, {323, 325, 327}},
    {15, {420}},
};

int fail(const char* what) {
    std::fprintf(stderr, "kvo-xshot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return fail("usage: kvo-xshot EDITOR OUTPUT.png");
    kvo::xdriver::XDriver x;
    QProcess editor;
    editor.start(QString::fromLocal8Bit(argv[1]), {});
    if (!editor.waitForStarted()) return fail("the editor did not start");
    const auto window = x.waitForWindow(QStringLiteral("Editor de mapas 2D"), kStartDeadlineMs);
    if (!window) return fail("no main window appeared");
    QThread::msleep(500); // let the first paint reach the screen
    const auto origin = kvo::xdriver::findMapOrigin(x.grab(window->area));
    if (!origin) return fail("the map is not on the screen");
    const QPoint map = window->area.topLeft() + *origin;
    for (const auto& [tile, cells] : kScene) {
        x.click(map + kvo::xdriver::paletteEntryCentre(tile));
        for (int cell : cells)
            x.click(map + kvo::xdriver::cellCentre(cell));
    }
    // Off the map, so that no cell is outlined in the picture.
    x.movePointer(window->area.bottomRight() + QPoint(40, 40));
    QThread::msleep(500);
    const bool saved = x.grab(window->area).save(QString::fromLocal8Bit(argv[2]));
    editor.terminate();
    editor.waitForFinished();
    return saved ? 0 : fail("the picture could not be saved");
}
