// The mode "Bordas automáticas" in the editor, worked by the pointer: each shape of the table
// drawn with the pencil and with the rectangle in that mode, a drag for every run of one tile
// along a row, gives the shape's pieces in the grid and in the view, one undo step a drag.

#include "EditorFixture.h"

#include "EdgeShapes.h"

#include <QAction>

#include <cctype>

namespace {

struct ShapeDrawn {
    EdgeShape shape;
    const char* toolItem; // the tool that draws it: "Lapis1" or "Retangulo1"
    const char* undoStep; // its undo step's name
};

void PrintTo(const ShapeDrawn& drawn, std::ostream* out) {
    *out << drawn.shape.name << " with " << drawn.toolItem;
}

class EdgePiecesTest : public EditorFixture, public testing::WithParamInterface<ShapeDrawn> {
protected:
    void SetUp() override { showWithThePointerAway(); }
    // Pressed on `first`, moved straight to `last` in one jump, released there.
    void drag(int first, int last) {
        QTest::mousePress(&mapView(), Qt::LeftButton, {}, centreOf(first));
        QTest::mouseMove(&mapView(), centreOf(last));
        QTest::mouseRelease(&mapView(), Qt::LeftButton, {}, centreOf(last));
    }
};

TEST_P(EdgePiecesTest, DrawsTheShapeWithItsPieces) {
    const EdgeShape& shape = GetParam().shape;
    child<QAction>(GetParam().toolItem).trigger();
    QTest::keyClick(&mainWindow(), Qt::Key_E);
    ASSERT_TRUE(child<QAction>("Bordasautomaticas1").isChecked());
    int strokes = 0;
    for (std::size_t r = 0; r < shape.drawn.size(); ++r) {
        const std::string& row = shape.drawn[r];
        const int rowStart = 50 * (shape.top - 1 + int(r)) + shape.leftOn(50);
        for (std::size_t first = 0; first < row.size();) {
            const std::size_t end = std::min(row.find_first_not_of(row[first], first), row.size());
            if (row[first] != '0') {
                clickPalette(kvo::tileIndexOfCharacter(row[first]));
                drag(rowStart + int(first), rowStart + int(end) - 1);
                ++strokes;
            }
            first = end;
        }
    }
    EXPECT_EQ(rowsOf(gridCells(), "\n"), rowsOf(cellsWith(shape, shape.pieces), "\n"));
    for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
        ASSERT_EQ(cellPicture(cell), picture(paletteName(grid().tileAt(cell))).picture())
            << "cell " << cell;
    EXPECT_EQ(document().history().count(), strokes);
    EXPECT_EQ(child<QAction>("Desfazer1").text(),
              QString::fromUtf8("Desfazer ") + QString::fromUtf8(GetParam().undoStep));
}

// "the map's top-right corner" with the pencil runs as TheMapsTopRightCornerLapis1.
std::string testNameOf(const testing::TestParamInfo<ShapeDrawn>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.shape.name; *c; ++c) {
        if (*c == ' ' || *c == '-') wordStart = true;
        if (!std::isalnum(static_cast<unsigned char>(*c))) continue;
        name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return name + info.param.toolItem;
}

std::vector<ShapeDrawn> shapesDrawn() {
    std::vector<ShapeDrawn> drawn;
    for (const char* tool : {"Lapis1", "Retangulo1"})
        for (const EdgeShape& shape : kEdgeShapes)
            drawn.push_back({shape, tool, tool[0] == 'L' ? "Lápis" : "Retângulo"});
    return drawn;
}

INSTANTIATE_TEST_SUITE_P(Shapes, EdgePiecesTest, testing::ValuesIn(shapesDrawn()), testNameOf);

} // namespace
