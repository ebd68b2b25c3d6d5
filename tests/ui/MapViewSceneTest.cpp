// The map view paints from tiles it composed earlier, one for each picture: what it shows must
// still follow every change of its cells and of the pictures they hold.

#include "EditorFixture.h"

#include "MapViewport.h"

#include "kvo/MapScene.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

namespace {

using MapViewSceneTest = EditorFixture;

TEST_F(MapViewSceneTest, ShowsWhatTheCellsHoldAfterClicksAndARedrawWithNewPictures) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    clickPalette(3);
    clickCell(7);
    clickPalette(5);
    clickCell(7); // painted twice before the view paints again
    QCoreApplication::processEvents();
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setPixel(0, 31, qRgb(0, 0, 255)); // the key colour: only this pixel lets the grid show
    editor.session().palette().setPicture(0, kvo::TilePicture(red));
    runCommand(kvo::ui::Command::RedrawMap);
    QCoreApplication::processEvents(); // repaints the part in sight; cell 50 lies beyond it
    ASSERT_NE(mapView().cellPicture(50), nullptr);

    const QImage shown = mapView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = kvo::renderMapScene(
        kvo::kPlainMapSize, [this](int cell) { return mapView().cellPicture(cell); });
    EXPECT_EQ(shown.copy(expected.rect()), expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QColor(shown.pixel(1580, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(16, 320)), kvo::kSkyBlue); // the row below the cells
}

// The left button pressed on `cells`' first, moved over each and released on the last; with
// `paintEachMove`, the window paints after every move, else once after the release.
void drag(kvo::ui::MapView& view, const std::vector<int>& cells, bool paintEachMove) {
    const auto at = [&view](int cell) { return view.shownRect(cell).center(); };
    QTest::mousePress(&view, Qt::LeftButton, {}, at(cells.front()));
    for (int cell : cells) {
        QTest::mouseMove(&view, at(cell));
        if (paintEachMove) QCoreApplication::processEvents();
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(cells.back()));
    QCoreApplication::processEvents();
}

// The view repaints only what it asks for: what its repaints have left in the window's buffer
// (which the offscreen screen shows) must be what a fresh paint of the whole window shows.
TEST_F(MapViewSceneTest, WhatTheRepaintsLeaveOnScreenIsWhatAFreshPaintShows) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    const auto expectScreenShowsWindow = [this](const char* after) {
        QCoreApplication::processEvents();
        const QImage fresh = mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage onScreen = QGuiApplication::primaryScreen()
                                    ->grabWindow(mainWindow().winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(onScreen.copy(fresh.rect()), fresh) << "after " << after;
    };
    const std::vector<int> snake = {1, 2, 3, 4, 5, 55, 54, 53, 52, 102, 103, 153};
    clickPalette(3);
    drag(mapView(), snake, false);
    expectScreenShowsWindow("a stroke painted once");
    for (int cell : {60, 61, 111, 110})
        QTest::mouseMove(&mapView(), centreOf(cell));
    expectScreenShowsWindow("the outline moved over cells");
    runCommand(kvo::ui::Command::Undo);
    expectScreenShowsWindow("its undo");
    clickPalette(9);
    drag(mapView(), {201, 202, 252, 303, 304, 305, 255}, true);
    expectScreenShowsWindow("a stroke painted at every move");
    mainWindow().viewport().zoomTo(kvo::ui::ZoomStep::Half);
    drag(mapView(), {7, 8, 58, 108}, false);
    expectScreenShowsWindow("a stroke at 50 %");
    mainWindow().viewport().zoomTo(kvo::ui::ZoomStep::Actual);
    child<QScrollArea>("clientArea").horizontalScrollBar()->setValue(600);
    drag(mapView(), {40, 41, 91, 141}, false);
    expectScreenShowsWindow("a stroke after scrolling");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mapView(), &leave);
    expectScreenShowsWindow("the pointer left");
}

} // namespace
