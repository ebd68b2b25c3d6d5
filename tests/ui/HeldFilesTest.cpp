// Salvar and the settings file while another program holds the file locked (any program that
// may read it may lock it). The save waits a bounded time with the window painted, then the error
// box says why; the map stays flagged and the file as it was.

#include "FileFlowFixture.h"
#include "ReadersLock.h"

#include <QEvent>
#include <QTimer>

namespace {

// Counts the paint events of a widget while it is told to.
class PaintCounter : public QObject {
public:
    bool counting = false;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class HeldFilesTest : public FileFlowFixture {};

TEST_F(HeldFilesTest, SalvarWaitsWithTheWindowPaintedThenSaysAnotherProgramHoldsTheFile) {
    const std::string path = writeMap("m.txt", '3');
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    paint(5, {1});
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    PaintCounter counter;
    mapView().installEventFilter(&counter);

    const ReadersLock reader(path);
    ASSERT_TRUE(reader.held());
    // A repaint asked for while the save waits; it shows only if the save lets it through.
    QTimer::singleShot(300, &mapView(), [this] { mapView().update(); });
    counter.counting = true;
    trigger("menusave");
    counter.counting = false;

    EXPECT_EQ(shownLog().constLast(), "error: I/O error 11: another program holds the file.");
    EXPECT_GT(counter.paints, 0) << "the window was not painted while the save waited";
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(readBytes(path), mapText('3'));
}

// Salvar como writes the map, then the recent files list finds the settings file held.
TEST_F(HeldFilesTest, ASettingsFileHeldByAnotherProgramIsNamedAsTheReason) {
    writeRecent({});
    const std::string settings = settingsText();
    const ReadersLock reader(settingsPath());
    ASSERT_TRUE(reader.held());
    paint(4, {1});
    const std::string path = maps.file("new.txt");
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Salvarcomo1");
    EXPECT_EQ(shownLog().constLast(), "error: Unable to write to " +
                                          QString::fromStdString(settingsPath()) +
                                          ": another program holds the file.");
    EXPECT_EQ(readBytes(path)[0], '4');
    EXPECT_EQ(settingsText(), settings);
}

} // namespace
