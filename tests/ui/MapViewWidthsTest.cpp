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
    // Painted, the cells show the scene a map of this size is drawn as.
    view.setCellSide(32);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        kvo::renderMapScene(GetParam(), [&view](int cell) { return view.cellPicture(cell); });
    EXPECT_EQ(shown.copy(expected.rect()), expected);
}

KVO_AT_EVERY_MAP_WIDTH(MapViewWidth);

} // namespace
