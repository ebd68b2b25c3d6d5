// What helps a designer at work without changing the design: the selected palette entry framed,
// the palette hints, the hovered cell outlined and named, sideways scrolling by wheel and keys,
// and a window larger than the map.

#include "EditorFixture.h"

#include "Application.h"

#include "kvo/MapScene.h"

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QColor kFrameColour(0, 0, 128);

class MapComfortTest : public EditorFixture {
protected:
    void showWindow() {
        // The pointer is shared by every test: away from the window, no earlier test's place
        // outlines a cell when the map scrolls.
        QCursor::setPos(-1000, -1000);
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }
    QScrollArea& clientArea() { return child<QScrollArea>("clientArea"); }
    QScrollBar& scrollBar() { return *clientArea().horizontalScrollBar(); }
    QFrame& panel() { return child<QFrame>("Panel1"); }
    QString cellPosition() { return child<QLabel>("cellPosition").text(); }
    // What the palette panel shows, in its own coordinates.
    QImage panelShot() { return panel().grab().toImage(); }
    void turnWheel(QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
        const QPointF at(100, 100);
        QWheelEvent wheel(at, clientArea().viewport()->mapToGlobal(at), QPoint(), angle,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(clientArea().viewport(), &wheel);
    }
};

TEST_F(MapComfortTest, TheSelectedEntryIsFramedOutsideItsPicture) {
    showWindow();
    QImage unselected = panelShot();
    for (int index : {0, 10, 16, 3}) {
        SCOPED_TRACE(index);
        const QRect entry = picture(paletteName(index)).geometry();
        const QImage before = panelShot().copy(entry);
        clickPalette(index);
        const QImage shot = panelShot();
        EXPECT_EQ(shot.copy(entry), before) << "the frame covers the picture";
        EXPECT_EQ(shot.copy(entry), unselected.copy(entry));
        // A 2-px line with a 1-px gap on every side of the 32 x 32 picture.
        for (const QPoint& onLine :
             {entry.topLeft() - QPoint(3, 3), entry.topLeft() - QPoint(2, 0),
              entry.bottomRight() + QPoint(3, 3), entry.bottomRight() + QPoint(2, -5)})
            EXPECT_EQ(QColor(shot.pixel(onLine)), kFrameColour);
        EXPECT_NE(QColor(shot.pixel(entry.topLeft() - QPoint(1, 1))), kFrameColour);
        // No other entry is framed.
        for (int other = 0; other < kvo::kTileKindCount; ++other) {
            if (other == index) continue;
            const QPoint corner = picture(paletteName(other)).geometry().topLeft() - QPoint(3, 3);
            ASSERT_NE(QColor(shot.pixel(corner)), kFrameColour) << "entry " << other;
        }
    }
}

TEST_F(MapComfortTest, AtStartUpTileZerosEntryIsFramedAndEveryEntryHintsItsToolAndCharacter) {
    showWindow();
    const QPoint corner = picture(paletteName(0)).geometry().topLeft() - QPoint(3, 3);
    EXPECT_EQ(QColor(panelShot().pixel(corner)), kFrameColour);
    for (int index = 0; index < kvo::kTileKindCount; ++index) {
        const kvo::TileKind& kind = kvo::tileKind(index);
        const kvo::ui::PictureBox& entry = picture(paletteName(index));
        EXPECT_EQ(entry.toolTip(),
                  QString::fromUtf8(kind.tileText) + "\n" + QString::fromUtf8(kind.valueText));
        EXPECT_EQ(entry.toolTipDuration(), kvo::ui::kHintHidePauseMs);
    }
    EXPECT_EQ(picture(paletteName(10)).toolTip(), "Ferramenta: Bloco\nValor: A");
}

struct HoverCase {
    int cell;
    const char* position;
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << "cell " << c.cell; }

class HoverTest : public MapComfortTest, public testing::WithParamInterface<HoverCase> {};

// The outline is drawn over the cell's picture, never into it: the cell keeps its picture and
// the cells' own repaint signal stays silent.
TEST_P(HoverTest, TheCellUnderThePointerIsOutlinedAndNamedUntilThePointerLeaves) {
    const HoverCase& c = GetParam();
    showWindow();
    const bool beyondTheWindow =
        mapView().shownRect(c.cell).right() >= clientArea().viewport()->width();
    scrollBar().setValue(beyondTheWindow ? scrollBar().maximum() : 0);
    int repaintsAsked = 0;
    QObject::connect(&mapView(), &kvo::ui::MapView::regionChanged, [&] { ++repaintsAsked; });
    const QRect cell = mapView().shownRect(c.cell);
    const QImage before = mapView().grab(cell).toImage();
    QTest::mouseMove(&mapView(), cell.center());
    EXPECT_EQ(mapView().hoveredCell(), c.cell);
    EXPECT_EQ(cellPosition(), QString::fromUtf8(c.position));
    const QImage outlined = mapView().grab(cell).toImage();
    for (const QPoint& edge : {QPoint(0, 0), QPoint(31, 16), QPoint(16, 31)})
        EXPECT_EQ(QColor(outlined.pixel(edge)), kFrameColour);
    EXPECT_EQ(QColor(outlined.pixel(1, 16)), QColor(Qt::white));
    EXPECT_EQ(outlined.copy(2, 2, 28, 28), before.copy(2, 2, 28, 28));
    EXPECT_EQ(cellPicture(c.cell), kvo::TilePicture(kvo::pictures::paletteTilePicture(0)));
    EXPECT_EQ(repaintsAsked, 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mapView(), &leave);
    EXPECT_EQ(mapView().hoveredCell(), 0);
    EXPECT_EQ(cellPosition(), QString());
    EXPECT_EQ(mapView().grab(cell).toImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Cells, HoverTest,
                         testing::Values(HoverCase{1, "Linha 1, coluna 1, célula 1"},
                                         HoverCase{50, "Linha 1, coluna 50, célula 50"},
                                         HoverCase{223, "Linha 5, coluna 23, célula 223"},
                                         HoverCase{451, "Linha 10, coluna 1, célula 451"},
                                         HoverCase{500, "Linha 10, coluna 50, célula 500"}),
                         [](const testing::TestParamInfo<HoverCase>& info) {
                             return "Cell" + std::to_string(info.param.cell);
                         });

TEST_F(MapComfortTest, MovingOverCellsPaintsNothingAndAClickStillPaintsTheHoveredCell) {
    showWindow();
    clickPalette(11);
    for (int cell : {1, 2, 52, 53})
        QTest::mouseMove(&mapView(), centreOf(cell));
    EXPECT_FALSE(document().isModified());
    clickCell(53);
    EXPECT_EQ(grid().cellChars()[53], 'B');
    EXPECT_EQ(cellPicture(53), kvo::TilePicture(kvo::pictures::paletteTilePicture(11)));
    EXPECT_EQ(cellPicture(52), kvo::TilePicture(kvo::pictures::paletteTilePicture(0)));
}

// The position line and the status row left of it stand in the panel's free space: each holds
// its longest text and touches no designed control, whatever tile texts show.
TEST_F(MapComfortTest, TheBottomRowKeepsClearOfTheDesignedControls) {
    const std::pair<const char*, const char*> lines[] = {
        {"cellPosition", "Mapa 10, linha 10, coluna 50, célula 500"},
        {"statusRow", "Nada colado: o dono da área de transferência não respondeu."}};
    std::vector<QString> designed = {"Bevel8", "featual", "Label5"};
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        designed.push_back(paletteName(i));
    for (int k = 1; k <= 4; ++k)
        designed.push_back(QString("Label%1").arg(k));
    for (const auto& [name, longest] : lines) {
        SCOPED_TRACE(name);
        const QLabel& line = child<QLabel>(name);
        EXPECT_EQ(line.parentWidget(), &panel());
        const QRect box = line.geometry();
        EXPECT_TRUE(panel().contentsRect().contains(box));
        EXPECT_GE(box.width(), line.fontMetrics().horizontalAdvance(QString::fromUtf8(longest)));
        EXPECT_GE(box.height(), line.fontMetrics().height());
        for (int index = 0; index < kvo::kTileKindCount; ++index) {
            clickPalette(index);
            for (const QString& control : designed) {
                const QWidget& other = child<QWidget>(control);
                ASSERT_FALSE(
                    box.intersects(QRect(other.pos(), other.sizeHint().expandedTo(other.size()))))
                    << control.toStdString() << " with tile " << index;
            }
        }
    }
}

struct Turn {
    const char* name;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    int columns; // how far the map moves, in map columns times the wheel's lines per notch
};

void PrintTo(const Turn& t, std::ostream* out) { *out << t.name; }

class WheelTest : public MapComfortTest, public testing::WithParamInterface<Turn> {};

TEST_P(WheelTest, MovesTheMapSidewaysOnly) {
    const Turn& t = GetParam();
    showWindow();
    scrollBar().setValue(320);
    turnWheel(t.angle, t.modifiers);
    EXPECT_EQ(scrollBar().value(), 320 + t.columns * QApplication::wheelScrollLines() * 32);
    EXPECT_EQ(clientArea().verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WheelTest,
    testing::Values(Turn{"Down", {0, -120}, {}, 1}, Turn{"Up", {0, 120}, {}, -1},
                    Turn{"ShiftDown", {0, -120}, Qt::ShiftModifier, 1},
                    Turn{"ShiftUp", {0, 120}, Qt::ShiftModifier, -1},
                    Turn{"TiltRight", {-120, 0}, {}, 1}, Turn{"TwoNotchesDown", {0, -240}, {}, 2}),
    [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

TEST_F(MapComfortTest, WheelStopsAtTheMapsEnds) {
    showWindow();
    turnWheel({0, 120});
    EXPECT_EQ(scrollBar().value(), 0);
    scrollBar().setValue(scrollBar().maximum());
    turnWheel({0, -120});
    EXPECT_EQ(scrollBar().value(), scrollBar().maximum());
}

TEST_F(MapComfortTest, HomeEndAndPageKeysMoveTheMapSideways) {
    showWindow();
    EXPECT_EQ(mainWindow().focusWidget(), &clientArea());
    const int page = clientArea().viewport()->width();
    const int end = scrollBar().maximum();
    ASSERT_GT(end, page); // the designed window shows less than two thirds of the map
    struct Press {
        Qt::Key key;
        int expected;
    };
    const Press presses[] = {{Qt::Key_End, end},           {Qt::Key_Home, 0},
                             {Qt::Key_PageDown, page},     {Qt::Key_PageDown, end},
                             {Qt::Key_PageUp, end - page}, {Qt::Key_PageUp, 0},
                             {Qt::Key_PageUp, 0}};
    for (const Press& p : presses) {
        QTest::keyClick(&clientArea(), p.key);
        EXPECT_EQ(scrollBar().value(), p.expected) << QKeySequence(p.key).toString().toStdString();
        EXPECT_EQ(panel().mapTo(clientArea().viewport(), QPoint()), QPoint(5, 338));
    }
}

// A still pointer over a map that scrolls: the outline and the line follow the cell that comes
// under it.
TEST_F(MapComfortTest, TheOutlineFollowsTheMapScrollingUnderAStillPointer) {
    showWindow();
    const QPoint over = centreOf(3);
    QCursor::setPos(mapView().mapToGlobal(over));
    QTest::mouseMove(&mapView(), over);
    if (QApplication::widgetAt(QCursor::pos()) != &mapView())
        GTEST_SKIP() << "this platform does not place the pointer";
    EXPECT_EQ(mapView().hoveredCell(), 3);
    scrollBar().setValue(64);
    EXPECT_EQ(mapView().hoveredCell(), 5);
    EXPECT_EQ(cellPosition(), QString::fromUtf8("Linha 1, coluna 5, célula 5"));
}

// Larger than the map, the window shows the whole map and the palette at their places, and the
// rest is the window's sky blue: no scroll bar, nothing stretched or repeated.
TEST_F(MapComfortTest, AWindowLargerThanTheMapStaysCalm) {
    showWindow();
    mainWindow().resize(1900, 1000);
    QCoreApplication::sendPostedEvents(); // the layout settles
    EXPECT_EQ(scrollBar().maximum(), 0);
    EXPECT_FALSE(scrollBar().isVisible());
    QWidget& viewport = *clientArea().viewport();
    EXPECT_EQ(mapView().mapTo(&viewport, QPoint()), QPoint(0, 0));
    EXPECT_EQ(panel().mapTo(&viewport, QPoint()), QPoint(5, 338));
    const QImage shot = viewport.grab().toImage();
    const QRect help = child<QWidget>("mais").geometry();
    const QRect map(0, 0, 1642, 491);
    int notSky = 0;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            if (!map.contains(x, y) && !help.contains(x, y))
                notSky += QColor(shot.pixel(x, y)) != kvo::kSkyBlue;
    EXPECT_EQ(notSky, 0);
}

} // namespace
