// The table of edits: each tool and each command of "Editar" on a map opened from a file, by
// the pointer and the menu as a user works them. Every case is one undo step: it gives the
// expected grid, the view shows it as the map scene does, undo gives the grid before and redo
// the grid after, and the modified flag follows the history across a good and a failed save.

#include "FileFlowFixture.h"

#include "kvo/MapScene.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// A map: rows of tile characters from the top-left cell, `rest` everywhere else.
struct MapSketch {
    std::vector<std::string> rows;
    char rest = '0';

    std::string cells() const {
        std::string all(kvo::kPlainMapSize.cells(), rest);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                all[r * kvo::MapSize::kMapColumns + c] = rows[r][c];
        return all;
    }
    // As a map file: each row of 50 followed by "*".
    std::string fileText() const {
        const std::string all = cells();
        std::string text;
        for (std::size_t start = 0; start < all.size(); start += kvo::MapSize::kMapColumns)
            text += all.substr(start, kvo::MapSize::kMapColumns) + '*';
        return text;
    }
};

class EditTableTest;

struct EditCase {
    const char* name;
    MapSketch start;
    void (*prepare)(EditTableTest&); // before the grid is taken as the one before
    void (*edit)(EditTableTest&);
    MapSketch after;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditTableTest : public FileFlowFixture, public testing::WithParamInterface<EditCase> {
public:
    // Points of the map view: a cell's centre, or a place off the map.
    QPoint at(int cell) { return centreOf(cell); }
    void choose(const char* item, int tile = -1) {
        if (tile >= 0) clickPalette(tile);
        trigger(QString::fromLatin1(item));
    }
    // Pressed at the first point, moved through the others, released at the last.
    void drag(std::initializer_list<QPoint> path, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(&mapView(), Qt::LeftButton, modifiers, *path.begin());
        for (const QPoint& point : path)
            QTest::mouseMove(&mapView(), point);
        QTest::mouseRelease(&mapView(), Qt::LeftButton, modifiers, *std::prev(path.end()));
    }
    void click(int cell, Qt::KeyboardModifiers modifiers = {}) { drag({at(cell)}, modifiers); }
    void pointAt(int cell) { QTest::mouseMove(&mapView(), at(cell)); }

protected:
    // Every cell holds the palette picture of its tile, and the view shows what the map scene
    // draws for those pictures once the pointer and the selection have left it.
    void expectViewShowsTheGrid() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&mapView(), &leave);
        document().select(std::nullopt);
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            ASSERT_EQ(cellPicture(cell), picture(paletteName(grid().tileAt(cell))).picture())
                << "cell " << cell;
        QCoreApplication::processEvents();
        const QImage expected = kvo::renderMapScene(
            kvo::kPlainMapSize, [this](int cell) { return mapView().cellPicture(cell); });
        const QImage shown = mapView().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.copy(expected.rect()), expected);
    }
    void expectState(const std::string& cells, bool modified) {
        EXPECT_EQ(gridCells(), cells);
        EXPECT_EQ(document().isModified(), modified);
    }
};

TEST_P(EditTableTest, GivesTheGridUndoesRedoesAndFollowsTheSaves) {
    const EditCase& c = GetParam();
    const std::string path = maps.write("map.txt", c.start.fileText());
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    if (c.prepare) c.prepare(*this);
    const std::string before = gridCells();
    const int stepsBefore = document().history().index();

    c.edit(*this);
    const std::string after = c.after.cells();
    expectState(after, true);
    EXPECT_EQ(document().history().index(), stepsBefore + 1) << "one undo step";
    expectViewShowsTheGrid();

    trigger("Desfazer1");
    EXPECT_EQ(gridCells(), before);
    expectViewShowsTheGrid();
    trigger("Refazer1");
    expectState(after, true);

    // A good save is the clean point: undo leaves it, redo comes back to it.
    trigger("menusave");
    EXPECT_EQ(readBytes(path), kvo::mapFileText(grid()));
    expectState(after, false);
    trigger("Desfazer1");
    expectState(before, true);
    trigger("Refazer1");
    expectState(after, false);

    // A failed save leaves the map modified, whatever undo and redo do.
    const std::string notAFolder = maps.write("plain.txt", "x");
    prompts.answerFileDialog(QString::fromStdString(notAFolder + "/map.txt"));
    trigger("Salvarcomo1");
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Path not found."});
    expectState(after, true);
    trigger("Desfazer1");
    expectState(before, true);
    trigger("Refazer1");
    expectState(after, true);
}

const MapSketch kRing{{"1111", "1001", "1111"}};
const MapSketch kPlatform{{"", "023334", "078889"}}; // a block two high with its edge pieces

INSTANTIATE_TEST_SUITE_P(
    Edits, EditTableTest,
    testing::Values(EditCase{"PencilClick",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Lapis1", 11);
                                 t.click(1);
                             },
                             {{"B"}}},
                    EditCase{"PencilWithTheTileTheCellHolds", kRing, nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Lapis1", 1);
                                 t.click(3);
                             },
                             kRing},
                    EditCase{"PencilDragAlongARow",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Lapis1", 5);
                                 t.drag({t.at(51), t.at(52), t.at(55)});
                             },
                             {{"", "55555"}}},
                    EditCase{"PencilDragOffTheRightEdgeAndBack",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Lapis1", 9);
                                 t.drag({t.at(49), QPoint(1760, 16), t.at(100)});
                             },
                             {{std::string(48, '0') + "99", std::string(49, '0') + "9"}}},
                    EditCase{"PencilShiftClickLineFromTheCellPaintedLast",
                             {},
                             [](EditTableTest& t) {
                                 t.choose("Lapis1", 2);
                                 t.click(1);
                             },
                             [](EditTableTest& t) { t.click(205, Qt::ShiftModifier); },
                             {{"2", "02", "002", "0002", "00002"}}},
                    EditCase{"RectangleDrag",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Retangulo1", 1);
                                 t.drag({t.at(52), t.at(103), t.at(155)});
                             },
                             {{"", "01111", "01111", "01111"}}},
                    EditCase{"RectangleDraggedPastTheMapsCorner",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Retangulo1", 14);
                                 t.drag({t.at(449), QPoint(1700, 400)});
                             },
                             {{"", "", "", "", "", "", "", "", std::string(48, '0') + "EE",
                               std::string(48, '0') + "EE"}}},
                    EditCase{"FillAnEnclosedRegion",
                             kRing,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Preencher1", 12);
                                 t.click(53);
                             },
                             {{"1111", "1CC1", "1111"}}},
                    EditCase{"FillAroundAShape",
                             kRing,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Preencher1", 12);
                                 t.click(500);
                             },
                             {{"1111", "1001", "1111"}, 'C'}},
                    EditCase{"FillTheShapeItself",
                             kRing,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Preencher1", 6);
                                 t.click(1);
                             },
                             {{"6666", "6006", "6666"}}},
                    EditCase{"CutASelection",
                             kRing,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Selecao1");
                                 t.drag({t.at(1), t.at(53)});
                                 t.choose("Recortar1");
                                 EXPECT_EQ(QGuiApplication::clipboard()->text(), "111\n100\n");
                             },
                             {{"0001", "0001", "1111"}}},
                    EditCase{"ClearASelection",
                             kRing,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Selecao1");
                                 t.drag({t.at(104), t.at(101)});
                                 t.choose("Apagar1");
                             },
                             {{"1111", "1001", "0000"}}},
                    EditCase{"ClearTheWholeMap",
                             {{}, '7'},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Selecionartudo1");
                                 t.choose("Apagar1");
                             },
                             {}},
                    EditCase{"EdgeBrushDragDrawsAPlatformWithItsEdges",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Pinceldebordas1", 1);
                                 t.drag({t.at(52), t.at(56), t.at(106), t.at(102)});
                             },
                             kPlatform},
                    EditCase{"EdgeBrushErasesAndReChoosesTheNeighbours",
                             kPlatform,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Pinceldebordas1", 0);
                                 t.click(54);
                             },
                             {{"", "024024", "078389"}}},
                    EditCase{"EdgeBrushPaintsOtherTilesAsThePencil",
                             kPlatform,
                             nullptr,
                             [](EditTableTest& t) {
                                 t.choose("Pinceldebordas1", 10);
                                 t.drag({t.at(54), t.at(104)});
                             },
                             {{"", "023A34", "078A89"}}},
                    EditCase{"EdgeBrushShiftClickLineFromTheCellPaintedLast",
                             {},
                             [](EditTableTest& t) {
                                 t.choose("Pinceldebordas1", 11);
                                 t.click(101);
                             },
                             [](EditTableTest& t) { t.click(105, Qt::ShiftModifier); },
                             {{"", "", "CCCCC"}}},
                    EditCase{"PasteAtTheMapsCornerClipped",
                             {},
                             nullptr,
                             [](EditTableTest& t) {
                                 QGuiApplication::clipboard()->setText("AB\r\nCD\r\nEF\r\n");
                                 t.pointAt(499);
                                 t.choose("Colar1");
                                 t.click(499);
                             },
                             {{"", "", "", "", "", "", "", "", "", std::string(48, '0') + "AB"}}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
