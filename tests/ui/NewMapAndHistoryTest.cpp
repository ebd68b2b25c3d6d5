// "Novo" and the history of edits through the menu: Desfazer and Refazer, enabled only when
// they can act, repaint the cells from the palette as it is now; Abrir, reopening and Novo
// start the history afresh.

#include "FileFlowFixture.h"

namespace {

class NewMapAndHistoryTest : public FileFlowFixture {
protected:
    bool enabled(const QString& name) { return item(name).isEnabled(); }
    static const QString kStartCaption;
    static QString newMapQuestion() {
        return QString::fromUtf8("O mapa atual contém informações que não foram salvas...\r"
                                 "Deseja criar um novo mapa e perder as alterações que não "
                                 "foram salvas?");
    }
};

const QString NewMapAndHistoryTest::kStartCaption =
    QStringLiteral("KVO - Map Editor 1.0     Editor de mapas 2D");

TEST_F(NewMapAndHistoryTest, NovoAsksFirstThenGivesAnEmptyMapWithNoFile) {
    const std::string path = writeMap("a.txt", '3');
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    paint(11, {7});
    prompts.answerConfirmation(kvo::ui::Confirmation::No);
    trigger("Novo1");
    EXPECT_EQ(grid().cellChars()[7], 'B');
    EXPECT_TRUE(document().isModified());

    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    trigger("Novo1");
    EXPECT_EQ(shownLog(), QStringList({"open", "confirm: " + newMapQuestion(),
                                       "confirm: " + newMapQuestion()}));
    EXPECT_TRUE(gridHoldsEveryCellAs('0'));
    for (int slot = kvo::kPlainMapSize.cells() + 1;
         slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots); ++slot)
        ASSERT_EQ(grid().cellCodes()[slot], 0);
    EXPECT_TRUE(viewShowsEveryCellAs('0'));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(caption(), kStartCaption);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(currentFile().path, "");
    EXPECT_FALSE(enabled("Desfazer1"));
    EXPECT_EQ(document().currentTile(), 11); // the palette keeps its choice

    trigger("Novo1"); // nothing to lose: no question
    EXPECT_EQ(prompts.shown().size(), 3u);
}

TEST_F(NewMapAndHistoryTest, UndoAndRedoNameTheirStepAndAreEnabledOnlyWhenTheyCanAct) {
    EXPECT_FALSE(enabled("Desfazer1"));
    EXPECT_FALSE(enabled("Refazer1"));
    paint(11, {7});
    EXPECT_TRUE(enabled("Desfazer1"));
    EXPECT_EQ(item("Desfazer1").text(), QString::fromUtf8("Desfazer Lápis"));
    trigger("Desfazer1");
    EXPECT_EQ(grid().cellChars()[7], '0');
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(enabled("Desfazer1"));
    EXPECT_EQ(item("Desfazer1").text(), QString("Desfazer"));
    EXPECT_TRUE(enabled("Refazer1"));
    EXPECT_EQ(item("Refazer1").text(), QString::fromUtf8("Refazer Lápis"));
    trigger("Refazer1");
    EXPECT_EQ(grid().cellChars()[7], 'B');
    EXPECT_TRUE(document().isModified());
    // A new edit drops what could have been redone.
    trigger("Desfazer1");
    paint(3, {8});
    EXPECT_FALSE(enabled("Refazer1"));
    EXPECT_EQ(grid().cellChars()[7], '0');
}

TEST_F(NewMapAndHistoryTest, UndoAndRedoRepaintTheCellsFromThePaletteAsItIsNow) {
    paint(11, {7});
    paint(3, {7});
    QImage replacement(32, 33, QImage::Format_RGB32);
    replacement.fill(qRgb(10, 200, 30));
    editor.session().palette().setPicture(11, kvo::TilePicture(replacement));
    trigger("Desfazer1");
    EXPECT_EQ(cellPicture(7), kvo::TilePicture(replacement));
    trigger("Desfazer1");
    EXPECT_EQ(cellPicture(7), picture(paletteName(0)).picture());
}

TEST_F(NewMapAndHistoryTest, OpeningAMapOrAReopenedOneStartsTheHistoryAfresh) {
    const std::string path = writeMap("a.txt", '3');
    paint(11, {7});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_FALSE(enabled("Desfazer1"));
    paint(5, {9});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    trigger("REC0");
    EXPECT_FALSE(enabled("Desfazer1"));
    EXPECT_TRUE(gridHoldsEveryCellAs('3'));
}

} // namespace
