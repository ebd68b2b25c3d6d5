// The map view on maps of any width: it takes the size of the map it is given, and its cells,
// its width and the cell under a point follow it.

#include "MapView.h"
#include "document/MapDocument.h"

#include "MapWidths.h"

#include "kvo/MapScene.h"
#include "kvo/TilePalette.h"

#include <QImage>

namespace {

using kvo::CellPlace;

using MapViewWidth = MapWidthTest;

// The view takes the size of the map it is given: its cells, its width and the cell under a
// point all follow it.
TEST_P(MapViewWidth, TheViewShowsAMapOfItsSize) {
    kvo::ui::MapDocument document;
    document.clear(GetParam());
    const int columns = GetParam().columns();
    const int lastCell = GetParam().cells();
    const kvo::TilePalette palette = kvo::TilePalette::startingPictures();
    kvo::ui::MapView view(nullptr, palette);
    document.edit(QStringLiteral("Lápis"), {{lastCell, 4}});
    view.setCellPictures(GetParam().everyCell(), document.grid());
    EXPECT_EQ(view.mapSize(), GetParam());
    EXPECT_EQ(view.size(), QSize(32 * columns, 321));
    const QPoint corner(32 * columns - 1, 319);
    EXPECT_EQ(view.cellAt(corner), lastCell);
    EXPECT_EQ(view.cellAt(corner + QPoint(1, 0)), 0);
    EXPECT_EQ(view.placeAt(corner + QPoint(1, 0)), (CellPlace{10, columns + 1}));
    EXPECT_EQ(view.shownRect(lastCell), QRect(32 * (columns - 1), 288, 32, 32));
    ASSERT_NE(view.cellPicture(lastCell), nullptr);
    EXPECT_TRUE(view.cellPicture(lastCell)->isCopyOf(palette.picture(4)));
    view.setCellSide(16);
    EXPECT_EQ(view.size(), QSize(16 * columns, 161));
    EXPECT_EQ(view.cellAt(QPoint(16 * columns - 1, 159)), lastCell);
    // Painted, the cells show the scene a map of this size is drawn as, with a seam line
    // between each two maps over the grid line of the left one's last column.
    view.setCellSide(32);
    QImage expected =
        kvo::renderMapScene(GetParam(), [&view](int cell) { return view.cellPicture(cell); });
    QList<QRect> seams;
    for (int x = 1599; x < 32 * columns - 1; x += 1600)
        seams << QRect(x, 0, 1, 320);
    EXPECT_EQ(view.seams(), seams);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QRect& seam : seams) {
        EXPECT_EQ(shown.pixel(seam.topLeft()), qRgb(150, 0, 200));
        EXPECT_EQ(shown.pixel(seam.bottomLeft()), qRgb(150, 0, 200));
        for (int y = 0; y < 320; ++y)
            expected.setPixel(seam.x(), y, shown.pixel(seam.x(), y));
    }
    EXPECT_EQ(shown.copy(expected.rect()), expected);
    view.setCellSide(4);
    EXPECT_EQ(view.seams().size(), seams.size());
    if (!seams.empty()) {
        EXPECT_EQ(view.seams().front(), QRect(199, 0, 1, 40));
    }
}

KVO_AT_EVERY_MAP_WIDTH(MapViewWidth);

} // namespace
