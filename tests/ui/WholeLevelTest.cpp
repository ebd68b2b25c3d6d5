// A joined level opened whole: the chooser's first entry, the view of its maps side by side with
// their seams and its end, the caption and the cell position, every tool across the seams as
// one step each, the zoom that fits the level, Salvar into every map's place byte for byte and
// only while the file is unchanged, Salvar como of the level, and Novo nível….

#include "FileFlowFixture.h"
#include "JoinedMaps.h"

#include "ClientArea.h"
#include "MainControls.h"

#include "kvo/MapFile.h"
#include "kvo/MapScene.h"

#include <QScrollBar>
#include <QUndoStack>

#include <filesystem>

namespace {

using kvo::ui::Confirmation;
using kvo::ui::JoinedMapPlace;
using kvo::ui::Prompts;

const QString kSaved = "message: O arquivo foi gravado com sucesso...";
const std::vector<int> kSeeds{3, 7, 12};
constexpr int kWater = 11, kBrick = 1;

QString q(const std::string& path) { return QString::fromStdString(path); }

// Cell `cell` (1 ... 500) of map `map` of a level of three, as the level numbers it.
int levelCell(int map, int cell) {
    return kvo::MapSize::ofMaps(3).cellAt(kvo::kPlainMapSize.rowOf(cell),
                                          50 * (map - 1) + kvo::kPlainMapSize.columnOf(cell));
}

class WholeLevelTest : public FileFlowFixture {
protected:
    void SetUp() override { showWithThePointerAway(); }
    // A level of three empty maps with something of every map's own in its corners, so that
    // its untouched bytes are told apart.
    std::string levelText(const std::string& end) {
        std::vector<std::string> texts;
        for (char mark : {'G', 'A', 'F'}) {
            std::string map = std::string(510, '0');
            for (int row = 0; row < 10; ++row)
                map[51 * row + 50] = '*';
            map[0] = map[508] = mark;
            texts.push_back(map);
        }
        return joinedText(texts, end);
    }
    std::string writeLevel(const std::string& end = "*") {
        return maps.write("nivel.txt", levelText(end));
    }
    void openLevel(const std::string& path) {
        prompts.answerFileDialog(q(path));
        prompts.answerJoinedMapChoice(Prompts::kWholeLevel);
        trigger("Abrir1");
    }
    void press(int cell) { QTest::mousePress(&mapView(), Qt::LeftButton, {}, centreOf(cell)); }
    void moveTo(int cell) { QTest::mouseMove(&mapView(), centreOf(cell)); }
    void release(int cell) { QTest::mouseRelease(&mapView(), Qt::LeftButton, {}, centreOf(cell)); }
    void drag(int from, int to) {
        press(from);
        moveTo(to);
        release(to);
    }
    // The level's text with the cells of `changes` (level cells) holding their tiles.
    std::string levelWith(const std::string& end, const std::vector<kvo::CellChange>& changes) {
        kvo::JoinedMap level = kvo::joinedMapOfText(levelText(end));
        for (const kvo::CellChange& change : changes)
            level.tiles.setTile(change.cell, change.tile);
        return kvo::joinedMapText(level);
    }
    QString cellPosition() { return child<QLabel>("cellPosition").text(); }
    QScrollBar& columns() {
        return *child<kvo::ui::ClientArea>("clientArea").horizontalScrollBar();
    }
};

// Return in the chooser opens the whole level: the view holds its 150 columns with a seam
// between each two maps and the end label after the last, the caption names the level, and a
// cell is named inside its map.
TEST_F(WholeLevelTest, TheWholeLevelOpensAsOneWideMap) {
    const std::string path = writeLevel();
    openLevel(path);
    EXPECT_EQ(shownLog(), QStringList({"open", "choose 1 of 3: " + q(path)}));
    EXPECT_EQ(prompts.shown().back().level.size(), QSize(399, 26));
    EXPECT_EQ(grid().size(), kvo::MapSize::ofMaps(3));
    EXPECT_EQ(kvo::joinedMapText(kvo::joinedMapOf(grid())), levelText("*"));
    EXPECT_EQ(caption(), captionFor(q(path)) + QString::fromUtf8(" (nível inteiro, 3 mapas)"));
    EXPECT_EQ(currentFile().joinedMap, (JoinedMapPlace{JoinedMapPlace::kWholeLevel, 3}));
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(settingsText(), recentSection({path}));
    EXPECT_EQ(mapView().size(), QSize(4800, 321));
    EXPECT_EQ(mapView().seams(), QList<QRect>({QRect(1599, 0, 1, 320), QRect(3199, 0, 1, 320)}));
    EXPECT_EQ(cellPicture(levelCell(3, 500)), picture(paletteName(15)).picture());
    EXPECT_EQ(child<QLabel>("Label6").geometry().right(), 4799);
    EXPECT_EQ(child<QWidget>("Fim").x(), 4800 + kvo::ui::kEndBlockGap);
    EXPECT_EQ(child<QWidget>("surface").width(), 4800 + 42);
    // End and Home move through the whole level.
    QTest::keyClick(&child<kvo::ui::ClientArea>("clientArea"), Qt::Key_End);
    EXPECT_EQ(columns().value(), columns().maximum());
    EXPECT_EQ(columns().maximum() + columns().pageStep(), 4842);
    QTest::keyClick(&child<kvo::ui::ClientArea>("clientArea"), Qt::Key_Home);
    EXPECT_EQ(columns().value(), 0);
    columns().setValue(32 * 110); // map 3's column 17, the level's 117, in sight
    moveTo(levelCell(3, 67));
    EXPECT_EQ(cellPosition(), QString::fromUtf8("Mapa 3, linha 2, coluna 17, célula 67"));
    columns().setValue(0);
    moveTo(levelCell(1, 1));
    EXPECT_EQ(cellPosition(), QString::fromUtf8("Mapa 1, linha 1, coluna 1, célula 1"));
    // A map file opened after it is a map of 50 columns again.
    prompts.answerFileDialog(q(writeMap("plano.txt", '5')));
    trigger("Abrir1");
    EXPECT_EQ(grid().size(), kvo::kPlainMapSize);
    EXPECT_TRUE(gridHoldsEveryCellAs('5'));
    EXPECT_EQ(mapView().size(), QSize(1600, 321));
    EXPECT_TRUE(mapView().seams().empty());
    moveTo(67);
    EXPECT_EQ(cellPosition(), QString::fromUtf8("Linha 2, coluna 17, célula 67"));
}

// The tools across the seams, each gesture one undo step; "Bordas automáticas" sees across them, so
// a platform's pieces meet at the seam; Salvar then writes every map into its place with the
// file's row ends, and an undo back to the save leaves the level unchanged.
TEST_F(WholeLevelTest, ToolsWorkAcrossSeamsAndSalvarPutsEveryMapInItsPlace) {
    for (const std::string end : {"*", "\r\n"}) {
        SCOPED_TRACE(end == "*" ? "'*'" : "line breaks");
        const std::string path = writeLevel(end);
        if (document().isModified()) prompts.answerConfirmation(Confirmation::Yes);
        openLevel(path);
        clickPalette(kBrick);
        trigger("Lapis1");
        trigger("Bordasautomaticas1");
        drag(levelCell(1, 246), levelCell(2, 205)); // row 5, map 1 column 46 to map 2 column 5
        trigger("Bordasautomaticas1");
        trigger("Retangulo1");
        clickPalette(kWater);
        drag(levelCell(2, 399), levelCell(3, 452)); // rows 8 and 10, across maps 2 and 3
        trigger("Preencher1");
        clickPalette(16);
        clickCell(levelCell(3, 2)); // the empty region around everything, through every map
        EXPECT_EQ(document().history().count(), 3);
        trigger("Desfazer1");
        std::vector<kvo::CellChange> platform;
        for (int column = 46; column <= 55; ++column)
            platform.push_back({kvo::MapSize::ofMaps(3).cellAt(5, column), column == 46   ? 2
                                                                           : column == 55 ? 4
                                                                                          : 3});
        std::vector<kvo::CellChange> painted = platform;
        for (int row = 8; row <= 10; ++row)
            for (int column = 99; column <= 102; ++column)
                painted.push_back({kvo::MapSize::ofMaps(3).cellAt(row, column), kWater});
        const kvo::RowEnding ending = end == "*" ? kvo::RowEnding::Star : kvo::RowEnding::LineBreak;
        EXPECT_EQ(kvo::joinedMapText(kvo::joinedMapOf(grid(), ending)), levelWith(end, painted));
        trigger("Desfazer1");
        trigger("menusave");
        EXPECT_EQ(shownLog().constLast(), kSaved);
        EXPECT_EQ(readBytes(path), levelWith(end, platform));
        EXPECT_FALSE(document().isModified());
        trigger("Refazer1");
        EXPECT_TRUE(document().isModified());
        trigger("Desfazer1");
        EXPECT_FALSE(document().isModified());
    }
}

// The selection, the clipboard and a paste that straddles a seam, laid as one step.
TEST_F(WholeLevelTest, APasteStraddlesASeam) {
    openLevel(writeLevel());
    trigger("Selecao1");
    drag(levelCell(1, 449), levelCell(1, 500)); // map 1's "00" over "0G", in its corner
    trigger("Copiar1");
    moveTo(levelCell(1, 150)); // row 3, map 1's last column
    trigger("Colar1");
    press(levelCell(1, 150));
    release(levelCell(1, 150));
    EXPECT_EQ(document().history().count(), 1);
    EXPECT_EQ(document().tileAt(levelCell(2, 151)), 16); // row 4, map 2's first column
    EXPECT_EQ(kvo::joinedMapText(kvo::joinedMapOf(grid())),
              levelWith("*", {{levelCell(2, 151), 16}}));
    trigger("Selecionartudo1");
    EXPECT_EQ(document().selection(), (kvo::CellArea{1, 1, 10, 150}));
}

// A file that another program has written since it was read: Salvar writes nothing and says
// which file, the level stays changed, and Salvar como still saves it elsewhere whole.
TEST_F(WholeLevelTest, SalvarLeavesAFileChangedMeanwhileAsItIs) {
    const std::string path = writeLevel("\r\n");
    openLevel(path);
    clickPalette(kWater);
    clickCell(levelCell(2, 60));
    std::string changed = levelText("\r\n");
    changed[2] = 'B';
    maps.write("nivel.txt", changed);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), "error: The file " + q(path) +
                                          " has been changed by another program since it was "
                                          "read; nothing was written.");
    EXPECT_EQ(readBytes(path), changed);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(saveEnabled());
    const std::string copy = maps.file("copia.txt");
    prompts.answerFileDialog(q(copy));
    trigger("Salvarcomo1");
    EXPECT_EQ(shownLog().constLast(), kSaved);
    EXPECT_EQ(readBytes(copy), levelWith("\r\n", {{levelCell(2, 60), kWater}}));
    EXPECT_EQ(caption(), captionFor(q(copy)) + QString::fromUtf8(" (nível inteiro, 3 mapas)"));
    EXPECT_FALSE(document().isModified());
    // The copy is the file now: another paint and Salvar write it, the changed file stays.
    clickCell(levelCell(3, 1));
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), kSaved);
    EXPECT_EQ(readBytes(copy),
              levelWith("\r\n", {{levelCell(2, 60), kWater}, {levelCell(3, 1), kWater}}));
    EXPECT_EQ(readBytes(path), changed);
}

// "Mapa inteiro" is "Nível inteiro" while a level shows, and fits the level's width by whole
// pixels a cell, down to one pixel a cell for ten maps.
TEST_F(WholeLevelTest, TheWholeMapZoomFitsTheLevel) {
    QAction& whole = item("Mapainteiro1");
    EXPECT_EQ(whole.text(), "Mapa inteiro");
    openLevel(writeLevel());
    EXPECT_EQ(whole.text(), QString::fromUtf8("Nível inteiro"));
    whole.trigger();
    const int room = child<kvo::ui::ClientArea>("clientArea").viewport()->width() - 42;
    EXPECT_EQ(mapView().cellSide(), room / 150);
    EXPECT_EQ(mapView().width(), 150 * (room / 150));
    std::vector<std::string> ten(10, seededMapText(1));
    prompts.answerFileDialog(q(maps.write("dez.txt", joinedText(ten, "*"))));
    prompts.answerJoinedMapChoice(Prompts::kWholeLevel);
    trigger("Abrir1");
    EXPECT_EQ(mapView().cellSide(), 1);
    EXPECT_EQ(mapView().size(), QSize(500, 11));
    EXPECT_EQ(caption(), captionFor(q(maps.file("dez.txt"))) +
                             QString::fromUtf8(" (nível inteiro, 10 mapas)"));
    prompts.answerJoinedMapChoice(2);
    prompts.answerFileDialog(q(maps.file("dez.txt")));
    trigger("Abrir1");
    EXPECT_EQ(whole.text(), "Mapa inteiro");
    EXPECT_EQ(mapView().cellSide(), room / 50);
}

// Novo nível… asks first when the map has changes, then how many maps; a cancel changes
// nothing. The empty level has no file, and its first Salvar como writes a joined map with '*'.
TEST_F(WholeLevelTest, NovoNivelMakesAnEmptyLevelThatSalvarComoWritesAsAJoinedMap) {
    clickPalette(kWater);
    clickCell(1);
    prompts.answerConfirmation(Confirmation::No);
    trigger("Novonivel1");
    prompts.answerConfirmation(Confirmation::Yes);
    prompts.answerNumber(std::nullopt);
    trigger("Novonivel1");
    EXPECT_EQ(grid().size(), kvo::kPlainMapSize);
    EXPECT_EQ(grid().tileAt(1), kWater);
    prompts.answerConfirmation(Confirmation::Yes);
    prompts.answerNumber(4);
    trigger("Novonivel1");
    const QString question = QString::fromUtf8(
        "confirm: O mapa atual contém informações que não foram salvas...\rDeseja criar um novo "
        "nível e perder as alterações que não foram salvas?");
    const QString howMany =
        QString::fromUtf8("number: Quantos mapas lado a lado terá o nível? (2 a 10)");
    EXPECT_EQ(shownLog(), QStringList({question, question, howMany, question, howMany}));
    const kvo::ui::NumberQuestion& asked = *prompts.shown().back().question;
    EXPECT_EQ(asked.title, QString::fromUtf8("Novo nível"));
    EXPECT_EQ(std::pair(asked.minimum, asked.maximum), std::pair(2, 10));
    EXPECT_EQ(grid().size(), kvo::MapSize::ofMaps(4));
    EXPECT_EQ(mapView().size(), QSize(6400, 321));
    EXPECT_EQ(document().history().count(), 0);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(caption(), "KVO - Map Editor 1.0     Editor de mapas 2D");
    EXPECT_EQ(item("Novonivel1").shortcut(), QKeySequence("Ctrl+Shift+N"));
    clickCell(kvo::MapSize::ofMaps(4).cells());
    const std::string path = maps.file("novo.txt");
    prompts.answerFileDialog(q(path));
    trigger("Salvarcomo1");
    std::string expected;
    for (int row = 1; row <= 10; ++row)
        expected += std::string(row == 10 ? 199 : 200, '0') + (row == 10 ? "B*" : "*");
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(caption(), captionFor(q(path)) + QString::fromUtf8(" (nível inteiro, 4 mapas)"));
    EXPECT_EQ(currentFile().format, "joined");
}

} // namespace
