// The map view paints from tiles it composed earlier, one for each picture: what it shows must
// still follow every change of its cells and of the pictures they hold.

#include "EditorFixture.h"

#include "kvo/MapScene.h"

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

} // namespace
