// Runs the built editor on a virtual X display and uses it from outside: the splash comes
// first, then the main window; a palette click and a cell click paint the cell on screen; the
// idle editor does not wake up.

#include "EditorScreen.h"
#include "XDriver.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int kDeadlineMs = 30000;
const QString kMainTitle = QStringLiteral("Editor de mapas 2D");

// How often the main thread of `pid` gave up the processor so far.
long voluntarySwitches(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return -1;
}

// Most of `area` of `shot` has `colour`.
bool mostlyOf(const QImage& shot, const QRect& area, QRgb colour) {
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) matching += shot.pixel(x, y) == colour;
    return matching * 2 > area.width() * area.height();
}

class EditorOnScreenTest : public testing::Test {
protected:
    void TearDown() override {
        editor.terminate();
        if (!editor.waitForFinished(kDeadlineMs)) editor.kill();
    }
    kvo::xdriver::XDriver x;
    QProcess editor;
};

TEST_F(EditorOnScreenTest, SplashThenMainWindowWherePaintingWorks) {
    editor.start(QStringLiteral(KVO_EDITOR_PATH), {});
    ASSERT_TRUE(editor.waitForStarted());
    const auto splash = x.waitForWindow(QStringLiteral("Map Editor"), kDeadlineMs);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(x.findWindow(kMainTitle)) << "the main window came before the splash";
    EXPECT_EQ(splash->size(), QSize(339, 189));
    EXPECT_EQ(splash->center(), x.screenRect().center());
    // The window is mapped a moment before its picture reaches the screen; on a busy machine
    // the first grabs may still show an empty window.
    bool pictureShown = false;
    for (int tries = 0; tries < 70 && !pictureShown && !x.findWindow(kMainTitle);
         ++tries, QThread::msleep(20)) {
        const QImage shot = x.grab(*splash);
        pictureShown = !mostlyOf(shot, shot.rect(), shot.pixel(0, 0));
    }
    EXPECT_TRUE(pictureShown) << "the splash shows no picture";

    const auto window = x.waitForWindow(kMainTitle, kDeadlineMs);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(788, 590));
    std::optional<QPoint> origin;
    for (int tries = 0; tries < 500 && !origin; ++tries, QThread::msleep(20))
        origin = kvo::xdriver::findMapOrigin(x.grab(*window));
    ASSERT_TRUE(origin) << "no map on the screen";
    const QPoint map = window->topLeft() + *origin;

    const int water = 11, cell = 53;
    x.click(map + kvo::xdriver::paletteEntryCentre(water));
    x.click(map + kvo::xdriver::cellCentre(cell));
    const QRgb waterBlue = qRgb(0, 144, 224);
    const QRect cellOnScreen = kvo::xdriver::cellArea(cell).translated(map);
    const QRect toolOnScreen = kvo::xdriver::currentToolArea().translated(map);
    bool painted = false;
    for (int tries = 0; tries < 500 && !painted; ++tries, QThread::msleep(20))
        painted = mostlyOf(x.grab(cellOnScreen), QRect(0, 0, 32, 32), waterBlue);
    EXPECT_TRUE(painted) << "the clicked cell does not show water";
    EXPECT_TRUE(mostlyOf(x.grab(toolOnScreen), QRect(0, 0, 64, 65), waterBlue));
    const QImage neighbours = x.grab(kvo::xdriver::cellArea(cell + 1).translated(map));
    EXPECT_EQ(neighbours.pixel(10, 10), qRgb(166, 202, 240)) << "the next cell changed too";

    // Idle: a timer ticking every millisecond would switch away about a thousand times here.
    const long before = voluntarySwitches(editor.processId());
    QThread::msleep(1000);
    const long after = voluntarySwitches(editor.processId());
    ASSERT_GE(before, 0);
    EXPECT_LT(after - before, 50) << "the idle editor keeps waking up";
}

} // namespace
