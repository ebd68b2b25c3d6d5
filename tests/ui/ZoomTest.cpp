// The zoom steps: the map's size at each, pixels of the 100 % picture never blended, the tools,
// the outline and the position line at every step, Ctrl+wheel around the pointer, the whole
// map refitted as the window changes, and the rows of a map taller than its band at 200 %.

#include "FileFlowFixture.h"

#include "kvo/MapScene.h"

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class ZoomTest : public FileFlowFixture {
protected:
    void SetUp() override { showWithThePointerAway(); }
    QScrollArea& clientArea() { return child<QScrollArea>("clientArea"); }
    QScrollBar& columns() { return *clientArea().horizontalScrollBar(); }
    QScrollBar& rows() { return child<QScrollBar>("mapRows"); }
    int side() { return mapView().cellSide(); }
    // The centre of `cell` in the view as it shows now.
    QPoint at(int cell) { return mapView().shownRect(cell).center(); }
    // The view's picture with no outline over it.
    QImage shown() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&mapView(), &leave);
        return mapView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void ctrlWheel(QPoint inViewport, int notches) {
        const QPointF point(inViewport);
        QWheelEvent wheel(point, clientArea().viewport()->mapToGlobal(point), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(clientArea().viewport(), &wheel);
    }
};

TEST_F(ZoomTest, EachStepSizesTheMapAndTheMapsEndFollows) {
    struct Step {
        const char* item;
        int side;
        bool canZoomIn, canZoomOut;
    };
    const int room = clientArea().viewport()->width() - 42;
    const Step steps[] = {{"Zoom25", 8, true, false},
                          {"Zoom50", 16, true, true},
                          {"Mapainteiro1", room / 50, true, true},
                          {"Zoom200", 64, false, true},
                          {"Zoom100", 32, true, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        trigger(s.item);
        EXPECT_EQ(side(), s.side);
        EXPECT_TRUE(item(s.item).isChecked());
        EXPECT_EQ(mapView().size(), QSize(50 * s.side, 10 * s.side + 1));
        EXPECT_EQ(child<QWidget>("Label6").pos(),
                  QPoint(50 * s.side - 32, std::min(10 * s.side + 1, 321) + 2));
        EXPECT_EQ(child<QWidget>("Fim").x(), 50 * s.side + 22);
        EXPECT_EQ(child<QWidget>("surface").width(), std::max(50 * s.side + 42, 697));
        EXPECT_EQ(item("Aumentarzoom1").isEnabled(), s.canZoomIn);
        EXPECT_EQ(item("Diminuirzoom1").isEnabled(), s.canZoomOut);
        EXPECT_EQ(child<QFrame>("Panel1").mapTo(clientArea().viewport(), QPoint()), QPoint(5, 338));
    }
    // Back at 100 % every control stands where it was designed.
    EXPECT_EQ(mapView().geometry(), QRect(0, 0, 1600, 321));
    EXPECT_EQ(child<QWidget>("surface").width(), 1642);
    EXPECT_FALSE(rows().isVisible());
}

TEST_F(ZoomTest, KeysStepThroughTheFixedStepsAndStopAtTheEnds) {
    const std::pair<QKeySequence, int> presses[] = {
        {QKeySequence("Ctrl+-"), 16}, {QKeySequence("Ctrl+-"), 8},  {QKeySequence("Ctrl+-"), 8},
        {QKeySequence("Ctrl++"), 16}, {QKeySequence("Ctrl+="), 32}, {QKeySequence("Ctrl++"), 64},
        {QKeySequence("Ctrl++"), 64}, {QKeySequence("Ctrl+0"), 32}};
    for (const auto& [keys, expected] : presses) {
        QTest::keySequence(&mainWindow(), keys);
        EXPECT_EQ(side(), expected) << keys.toString().toStdString();
    }
}

// Each screen pixel is one pixel of the 100 % picture: at 200 % every 2 x 2 block repeats it,
// at 50 % it is one of the four it stands for.
TEST_F(ZoomTest, PixelsAreThoseOfTheMapAtOneHundredPercentNeverBlended) {
    paint(11, {1, 2, 53});
    paint(15, {54});
    paint(16, {3});
    const QImage actual = shown();
    trigger("Zoom200");
    const QImage doubled = shown();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4 * 64; ++x)
            ASSERT_EQ(doubled.pixel(x, y), actual.pixel(x / 2, y / 2)) << x << "," << y;
    trigger("Zoom50");
    const QImage halved = shown();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 4 * 16; ++x) {
            const QRgb pixel = halved.pixel(x, y);
            const bool fromItsBlock = pixel == actual.pixel(2 * x, 2 * y) ||
                                      pixel == actual.pixel(2 * x + 1, 2 * y) ||
                                      pixel == actual.pixel(2 * x, 2 * y + 1) ||
                                      pixel == actual.pixel(2 * x + 1, 2 * y + 1);
            ASSERT_TRUE(fromItsBlock) << x << "," << y;
        }
    // Each cell keeps the grid lines along its right and bottom edges.
    trigger("Zoom25");
    const QImage quarter = shown();
    EXPECT_EQ(QColor(quarter.pixel(7 * 8 + 7, 5 * 8 + 3)), kvo::kGridLineColour);
    EXPECT_EQ(QColor(quarter.pixel(7 * 8 + 3, 5 * 8 + 7)), kvo::kGridLineColour);
}

TEST_F(ZoomTest, ToolsTheOutlineAndThePositionLineWorkAtEveryStep) {
    for (const char* step : {"Zoom25", "Zoom50", "Mapainteiro1", "Zoom200"}) {
        SCOPED_TRACE(step);
        trigger(step);
        columns().setValue(0);
        rows().setValue(0);
        trigger("Novo1");
        clickPalette(11);
        QTest::mouseMove(&mapView(), at(205));
        EXPECT_EQ(mapView().hoveredCell(), 205);
        EXPECT_EQ(child<QLabel>("cellPosition").text(),
                  QString::fromUtf8("Linha 5, coluna 5, célula 205"));
        QTest::mousePress(&mapView(), Qt::LeftButton, {}, at(205));
        QTest::mouseMove(&mapView(), at(208));
        QTest::mouseRelease(&mapView(), Qt::LeftButton, {}, at(208));
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            ASSERT_EQ(grid().cellChars()[cell], cell >= 205 && cell <= 208 ? 'B' : '0') << cell;
        const QRect outline = mapView().shownRect(208);
        EXPECT_EQ(QColor(mapView().grab(outline).toImage().pixel(0, 0)), QColor(0, 0, 128));
        prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    }
}

TEST_F(ZoomTest, CtrlWheelZoomsKeepingTheCellUnderThePointerWhereItIs) {
    const QPoint pointer(400, 200); // over cell 313 (row 7, column 13) at 100 %
    ctrlWheel(pointer, 1);
    EXPECT_EQ(side(), 64);
    const QPoint onMap = mapView().mapFrom(clientArea().viewport(), pointer);
    EXPECT_EQ(mapView().cellAt(onMap), 313);
    ctrlWheel(pointer, -2);
    EXPECT_EQ(side(), 16);
    EXPECT_EQ(columns().value(), 0); // the map at 50 % comes back to the window's left edge
}

TEST_F(ZoomTest, TheWholeMapFitsTheWindowsWidthAsItChanges) {
    trigger("Mapainteiro1");
    for (const int width : {788, 1200, 900}) {
        SCOPED_TRACE(width);
        mainWindow().resize(width, 600);
        QCoreApplication::sendPostedEvents();
        const int room = clientArea().viewport()->width() - 42;
        EXPECT_EQ(side(), std::min(room / 50, 32));
        EXPECT_EQ(columns().maximum(), 0);
    }
}

// At 200 % the map is twice as high as its band: the bar at the band's right and the Up and
// Down keys bring every row into it, and the tools follow.
TEST_F(ZoomTest, AtTwoHundredPercentTheRowsMoveUpAndDownInTheBand) {
    trigger("Zoom200");
    ASSERT_TRUE(rows().isVisible());
    EXPECT_EQ(rows().maximum(), 641 - 321);
    EXPECT_EQ(rows().geometry().right(), clientArea().viewport()->width() - 1);
    EXPECT_EQ(rows().geometry().height(), 321);
    for (int k = 0; k < 10; ++k)
        QTest::keyClick(&clientArea(), Qt::Key_Down);
    EXPECT_EQ(rows().value(), rows().maximum());
    EXPECT_EQ(mapView().pos(), QPoint(0, -rows().maximum()));
    clickPalette(16);
    QTest::mouseClick(&mapView(), Qt::LeftButton, {}, at(451));
    EXPECT_EQ(grid().cellChars()[451], 'G');
    QTest::keyClick(&clientArea(), Qt::Key_Up);
    EXPECT_EQ(rows().value(), rows().maximum() - 64);
    trigger("Zoom100");
    EXPECT_FALSE(rows().isVisible());
    EXPECT_EQ(mapView().pos(), QPoint(0, 0));
}

} // namespace
