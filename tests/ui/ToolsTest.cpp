// What the tools show and how they end: the right click that picks a tile in every tool, Esc,
// the rectangle's outline, the paste's preview, text that is no block, the commands enabled
// only when they can act, the tool keys and the tool strip.

#include "FileFlowFixture.h"

#include "MainControls.h"
#include "ToolStrip.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QToolButton>

namespace {

const QColor kOutlineNavy(0, 0, 128);
const char* const kToolItems[] = {"Lapis1", "Retangulo1", "Preencher1", "Selecao1"};

class ToolsTest : public FileFlowFixture {
protected:
    void SetUp() override { showWithThePointerAway(); }
    QPoint at(int cell) { return centreOf(cell); }
    void press(int cell) { QTest::mousePress(&mapView(), Qt::LeftButton, {}, at(cell)); }
    void moveTo(int cell) { QTest::mouseMove(&mapView(), at(cell)); }
    void release(int cell) { QTest::mouseRelease(&mapView(), Qt::LeftButton, {}, at(cell)); }
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&mainWindow(), which, modifiers);
    }
    QColor shownAt(QPoint point) {
        QCoreApplication::processEvents();
        return QColor(mapView().grab().toImage().pixel(point));
    }
    bool enabled(const char* item) { return child<QAction>(item).isEnabled(); }
    QFrame& panel() { return child<QFrame>("Panel1"); }
};

TEST_F(ToolsTest, ARightClickPicksTheCellsTileInEveryToolAsItsPaletteEntryWould) {
    paint(13, {260});
    clickPalette(2);
    const std::string map = kvo::mapFileText(grid());
    for (const char* tool : kToolItems) {
        SCOPED_TRACE(tool);
        trigger(tool);
        clickPalette(2);
        QTest::mouseClick(&mapView(), Qt::RightButton, {}, at(260));
        EXPECT_EQ(document().currentTile(), 13);
        const kvo::TileKind& lava = kvo::tileKind(13);
        EXPECT_EQ(
            tileLabels(),
            QStringList({QString::fromUtf8(lava.tileText), QString::fromUtf8(lava.solidityText),
                         QString::fromUtf8(lava.functionText), QString::fromUtf8(lava.valueText)}));
        EXPECT_EQ(picture("featual").picture(),
                  kvo::TilePicture(kvo::pictures::paletteTilePicture(13)));
        EXPECT_EQ(child<QFrame>("selectedEntryFrame").geometry(),
                  kvo::ui::selectedEntryFrameGeometry(13));
        EXPECT_EQ(kvo::mapFileText(grid()), map);
    }
    EXPECT_EQ(document().history().count(), 1); // the one paint
}

TEST_F(ToolsTest, TheRectanglesOutlineShowsWhileDraggingAndEscEndsItUnfilled) {
    clickPalette(1);
    key(Qt::Key_R);
    press(52);
    moveTo(155);
    const QRect dragged = mapView().shownRect(52).united(mapView().shownRect(155));
    EXPECT_EQ(shownAt(dragged.topLeft() + QPoint(10, 0)), kOutlineNavy);
    EXPECT_EQ(shownAt(dragged.bottomRight() - QPoint(0, 10)), kOutlineNavy);
    key(Qt::Key_Escape);
    EXPECT_NE(shownAt(dragged.topLeft() + QPoint(10, 0)), kOutlineNavy);
    moveTo(205);
    release(205);
    EXPECT_FALSE(document().isModified());
    // The next drag fills again.
    press(1);
    release(2);
    EXPECT_EQ(grid().cellChars()[2], '1');
}

TEST_F(ToolsTest, EscDropsTheSelectionAndTheCommandsThatNeedOne) {
    for (const char* item : {"Recortar1", "Copiar1", "Apagar1"})
        EXPECT_FALSE(enabled(item)) << item;
    key(Qt::Key_S);
    press(1);
    moveTo(3);
    release(3);
    EXPECT_EQ(document().selection(), (kvo::CellArea{1, 1, 1, 3}));
    for (const char* item : {"Recortar1", "Copiar1", "Apagar1"})
        EXPECT_TRUE(enabled(item)) << item;
    key(Qt::Key_Escape);
    EXPECT_EQ(document().selection(), std::nullopt);
    EXPECT_FALSE(enabled("Copiar1"));
    trigger("Selecionartudo1");
    trigger("Copiar1");
    const QString row = QString(50, QLatin1Char('0')) + QLatin1Char('\n');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), row.repeated(10));
}

TEST_F(ToolsTest, ThePastesPreviewFollowsThePointerUntilAClickAndEscGivesItUp) {
    QGuiApplication::clipboard()->setText("B\n");
    EXPECT_TRUE(enabled("Colar1"));
    key(Qt::Key_V, Qt::ControlModifier);
    moveTo(110);
    const QPoint inside = at(110) + QPoint(0, -10); // in the picture, clear of the outlines
    const QColor water = kvo::pictures::paletteTilePicture(11).pixel(16, 6);
    EXPECT_EQ(shownAt(inside), water);
    moveTo(111);
    EXPECT_NE(shownAt(inside), water);
    EXPECT_EQ(shownAt(at(111) + QPoint(0, -10)), water);
    EXPECT_FALSE(document().isModified());
    key(Qt::Key_Escape);
    EXPECT_NE(shownAt(at(111) + QPoint(0, -10)), water);
    // The pencil is back: a click paints the current tile, not the block.
    clickPalette(3);
    clickCell(111);
    EXPECT_EQ(grid().cellChars()[111], '3');
    key(Qt::Key_V, Qt::ControlModifier);
    moveTo(7);
    clickCell(7);
    EXPECT_EQ(grid().cellChars()[7], 'B');
}

// Ctrl+Shift+V shows and lays only the clipboard's other tiles than 0; the block laid is then
// the selection, which Del empties at once.
TEST_F(ToolsTest, CtrlShiftVKeepsWhatTileZeroWouldCoverAndTheBlockLaidIsSelected) {
    paint(3, {1, 2});
    QGuiApplication::clipboard()->setText("0B\n");
    EXPECT_TRUE(enabled("Colarsemblocosvazios1"));
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    moveTo(1);
    const QColor brick = kvo::pictures::paletteTilePicture(3).pixel(16, 6);
    EXPECT_EQ(shownAt(at(1) + QPoint(0, -10)), brick) << "the preview shows no tile 0";
    clickCell(1);
    EXPECT_EQ(gridCells().substr(0, 3), "3B0");
    EXPECT_EQ(document().selection(), (kvo::CellArea{1, 1, 1, 2}));
    EXPECT_EQ(child<QAction>("Desfazer1").text(), QString("Desfazer Colar"));
    key(Qt::Key_Delete);
    EXPECT_EQ(gridCells().substr(0, 3), "000");
}

TEST_F(ToolsTest, APasteOnItsWayEndsWhenAnotherMapTakesThePlace) {
    QGuiApplication::clipboard()->setText("B\n");
    trigger("Colar1");
    trigger("Novo1");
    clickCell(7);
    EXPECT_EQ(grid().cellChars()[7], '0'); // the pencil's tile 0, not the block
}

TEST_F(ToolsTest, TextThatIsNoBlockIsRefusedWithAMessageAndChangesNothing) {
    QGuiApplication::clipboard()->setText("12\nab\n");
    trigger("Colar1");
    EXPECT_EQ(prompts.texts(Kind::Message),
              QStringList{QString::fromUtf8(
                  "Não foi possível colar: o texto copiado tem o caractere 'a' na linha 2, coluna "
                  "1.\rSó podem ser colados os caracteres de 0 a 9 e de A a G, uma linha do texto "
                  "para cada linha do mapa.")});
    clickCell(1);
    EXPECT_EQ(grid().cellChars()[1], '0'); // tile 0 painted: no paste was waiting
    EXPECT_EQ(document().history().count(), 1);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(enabled("Colar1"));
}

TEST_F(ToolsTest, TheToolKeysTheStripAndTheMenuShowOneToolAtWork) {
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_R, "toolRectangle"},
                                                    {Qt::Key_F, "toolFill"},
                                                    {Qt::Key_S, "toolSelect"},
                                                    {Qt::Key_B, "toolPencil"}};
    for (const auto& [which, button] : keys) {
        SCOPED_TRACE(button);
        key(which);
        for (const QToolButton* strip : panel().findChildren<QToolButton*>())
            EXPECT_EQ(strip->isChecked(), strip->objectName() == button)
                << strip->objectName().toStdString();
    }
    // E turns the mode on and off beside the tool at work, in the menu, the strip and the
    // document alike.
    QToolButton& edgePieces = child<QToolButton>("toolEdgePieces");
    EXPECT_EQ(edgePieces.defaultAction(), &child<QAction>("Bordasautomaticas1"));
    key(Qt::Key_E);
    EXPECT_TRUE(edgePieces.isChecked());
    EXPECT_TRUE(child<QAction>("Bordasautomaticas1").isChecked());
    EXPECT_TRUE(document().edgePieces());
    EXPECT_TRUE(child<QToolButton>("toolPencil").isChecked());
    QTest::mouseClick(&edgePieces, Qt::LeftButton);
    EXPECT_FALSE(document().edgePieces());
    EXPECT_FALSE(child<QAction>("Bordasautomaticas1").isChecked());
    trigger("Bordasautomaticas1");
    EXPECT_TRUE(edgePieces.isChecked());
    key(Qt::Key_E);
    EXPECT_FALSE(edgePieces.isChecked());
    QTest::mouseClick(&child<QToolButton>("toolFill"), Qt::LeftButton);
    EXPECT_TRUE(child<QAction>("Preencher1").isChecked());
    clickPalette(4);
    clickCell(1);
    EXPECT_EQ(grid().cellChars()[500], '4'); // the whole empty map is one region
}

// The strip stands in the panel's free space: it covers no designed control whatever tile's
// texts show, and each button's hint names its tool and its key.
TEST_F(ToolsTest, TheStripKeepsClearOfTheDesignedControlsAndItsHintsNameTheKeys) {
    const QWidget& strip = child<QWidget>("toolStrip");
    EXPECT_EQ(strip.parentWidget(), &panel());
    EXPECT_TRUE(panel().contentsRect().contains(strip.geometry()));
    std::vector<QString> designed = {"Bevel8", "featual", "Label5", "cellPosition"};
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        designed.push_back(paletteName(i));
    for (int k = 1; k <= 4; ++k)
        designed.push_back(QString("Label%1").arg(k));
    for (int index = 0; index < kvo::kTileKindCount; ++index) {
        clickPalette(index);
        for (const QString& name : designed) {
            const QWidget& control = child<QWidget>(name);
            ASSERT_FALSE(strip.geometry().intersects(
                QRect(control.pos(), control.sizeHint().expandedTo(control.size()))))
                << name.toStdString() << " with tile " << index;
        }
    }
    const std::pair<const char*, const char*> hints[] = {{"toolPencil", "Lápis (B)"},
                                                         {"toolRectangle", "Retângulo (R)"},
                                                         {"toolFill", "Preencher (F)"},
                                                         {"toolSelect", "Seleção (S)"},
                                                         {"toolEdgePieces", "Bordas automáticas (E)"}};
    for (const auto& [name, starts] : hints) {
        const QToolButton& button = child<QToolButton>(name);
        EXPECT_TRUE(button.toolTip().startsWith(QString::fromUtf8(starts))) << name;
        EXPECT_EQ(button.size(), QSize(kvo::ui::kToolButtonSide, kvo::ui::kToolButtonSide));
        EXPECT_FALSE(button.icon().isNull());
    }
}

} // namespace
