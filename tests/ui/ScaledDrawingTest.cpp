// On a scaled screen (QT_SCALE_FACTOR; ctest runs these at 1, 1.5 and 2) tile pictures stay
// crisp: every device pixel is an exact copy of a tile pixel or of what shows through it, never
// a blend, and each tile pixel lands where it belongs. The layout keeps its logical sizes, so
// everything grows by the one factor.

#include "EditorFixture.h"

#include "kvo/MapScene.h"

#include <QFrame>

#include <cmath>
#include <set>

namespace {

class ScaledDrawingTest : public EditorFixture {
protected:
    void SetUp() override {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        scale = mainWindow().devicePixelRatioF();
    }
    // `widget`'s `area` as the screen's device pixels show it.
    QImage deviceShot(QWidget& widget, const QRect& area) {
        const QImage shot = widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.size(),
                  QSize(std::ceil(area.width() * scale), std::ceil(area.height() * scale)));
        return shot;
    }
    // Checks `shot`, which shows `keyed` (a tile picture's part as a view draws it, at its
    // logical size) from its top-left corner over a background of `behind` colours, at the
    // screen's scale; `where` names the view.
    void expectCrisp(const QImage& shot, const QImage& keyed, const std::set<QRgb>& behind,
                     const char* where) {
        std::set<QRgb> allowed = behind;
        for (int y = 0; y < keyed.height(); ++y)
            for (int x = 0; x < keyed.width(); ++x)
                if (qAlpha(keyed.pixel(x, y)) == 255)
                    allowed.insert(keyed.pixel(x, y) | 0xff000000);
        int blended = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                blended += !allowed.count(shot.pixel(x, y));
        EXPECT_EQ(blended, 0) << where << ": device pixels of no tile colour";
        // Each tile pixel shows at the centre of the block of device pixels it covers.
        int misplaced = 0;
        const int columns = std::min<int>(keyed.width(), std::floor(shot.width() / scale));
        const int rows = std::min<int>(keyed.height(), std::floor(shot.height() / scale));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const QRgb source = keyed.pixel(x, y);
                const QRgb shown = shot.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale));
                misplaced +=
                    qAlpha(source) == 255 ? shown != (source | 0xff000000) : !behind.count(shown);
            }
        EXPECT_EQ(misplaced, 0) << where << ": tile pixels shown in the wrong place";
    }

    double scale = 1;
};

TEST_F(ScaledDrawingTest, TheScreensScaleIsTheOneAskedFor) {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(scale, asked.isEmpty() ? 1.0 : asked.toDouble());
}

TEST_F(ScaledDrawingTest, CellsShowExactCopiesOfTheirTilePixels) {
    const int tiles[] = {1, 2, 11, 12, 13, 15, 16, 0};
    for (int k = 0; k < int(std::size(tiles)); ++k) {
        clickPalette(tiles[k]);
        clickCell(k + 1);
    }
    const std::set<QRgb> behind = {kvo::kSkyBlue.rgb(), kvo::kGridLineColour.rgb()};
    for (int k = 0; k < int(std::size(tiles)); ++k) {
        SCOPED_TRACE(tiles[k]);
        const QImage shot = deviceShot(mapView(), mapView().shownRect(k + 1));
        expectCrisp(shot, kvo::TilePicture(kvo::pictures::paletteTilePicture(tiles[k])).cell(),
                    behind, "cell");
    }
}

TEST_F(ScaledDrawingTest, PaletteEntriesAndTheCurrentTileShowExactCopies) {
    const QWidget& panel = child<QWidget>("Panel1");
    const std::set<QRgb> behind = {panel.palette().color(QPalette::Window).rgb()};
    for (int index : {1, 4, 11, 13, 15, 16}) {
        SCOPED_TRACE(index);
        const kvo::TilePicture shown(kvo::pictures::paletteTilePicture(index));
        kvo::ui::PictureBox& entry = picture(paletteName(index));
        expectCrisp(deviceShot(entry, entry.rect()), shown.cell(), behind, "palette entry");
        clickPalette(index);
        kvo::ui::PictureBox& tool = picture("featual");
        expectCrisp(deviceShot(tool, tool.rect()), shown.stretched(), behind, "current tile");
    }
}

// The designed places are logical pixels: on the screen the whole layout grows by the scale.
TEST_F(ScaledDrawingTest, TheLayoutGrowsByTheScaleAsAWhole) {
    EXPECT_EQ(mainWindow().frameGeometry().size(), QSize(788, 590));
    const QImage map = mapView().grab().toImage();
    EXPECT_EQ(map.size(), QSize(std::ceil(1600 * scale), std::ceil(321 * scale)));
    const QWidget& viewport = *child<QWidget>("surface").parentWidget();
    EXPECT_EQ(child<QWidget>("Panel1").mapTo(&viewport, QPoint()), QPoint(5, 338));
    const QFrame& bevel = child<QFrame>("Bevel8");
    const QLabel& caption = child<QLabel>("Label5");
    EXPECT_TRUE(bevel.geometry().contains(QRect(caption.pos(), caption.sizeHint())));
}

} // namespace
