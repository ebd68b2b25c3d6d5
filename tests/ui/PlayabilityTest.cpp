// "Verificar jogabilidade" and "Parâmetros do jogo…": the verdict in the status row for maps
// drawn as runs of tiles, the overlay following paints, undo, redo, a paste and the zoom over a
// map and a whole level, never touching the map or its unsaved state; a single map of a joined
// file checked alone; the game's numbers kept in editor.ini, never in config.

#include "FileFlowFixture.h"
#include "JoinedMaps.h"

#include "MapViewport.h"
#include "reach/GameParametersDialog.h"
#include "reach/PlayabilityCheck.h"
#include "reach/ReachOverlay.h"
#include "status/StatusRow.h"

#include "kvo/MapFile.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

#include <filesystem>

namespace {

using kvo::ReachModel;
using kvo::ui::ReachOverlay;

// A box of one tile: rows `top` ... `bottom`, columns `first` ... `last`, counted from 1.
struct Box {
    int top, bottom, first, last;
    char tile;
};

// A map of `columns` columns (50 for a map file) holding `boxes` over air, as its tile rows.
std::vector<std::string> drawnRows(std::initializer_list<Box> boxes, int columns = 50) {
    std::vector<std::string> rows(10, std::string(static_cast<std::size_t>(columns), '0'));
    for (const Box& box : boxes)
        for (int row = box.top; row <= box.bottom; ++row)
            for (int column = box.first; column <= box.last; ++column)
                rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
                    box.tile;
    return rows;
}

// The map file's text of `rows`.
std::string mapFileOf(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + '*';
    return text;
}

const Box kGround{10, 10, 1, 50, '1'};
// Ground with a gap of five columns, 21 to 25: one more than a jump clears by default.
std::vector<std::string> gapOfFive() {
    return drawnRows({{10, 10, 1, 20, '1'}, {10, 10, 26, 50, '1'}});
}

ReachModel numbers(int jumpHeight, int jumpLength, int playerHeight,
                   std::optional<int> startColumn = std::nullopt) {
    ReachModel model;
    model.jumpHeight = jumpHeight;
    model.jumpLength = jumpLength;
    model.playerHeight = playerHeight;
    model.startColumn = startColumn;
    return model;
}

class PlayabilityFixture : public FileFlowFixture {
protected:
    // Shown, so that the map view's size reaches its children as the program's does.
    PlayabilityFixture() { mainWindow().show(); }

    kvo::ui::PlayabilityCheck& check() { return editor.session().playability(); }
    // What the status row says of the check, left of which it may say "Alterado".
    QString verdict() {
        return editor.session().statusRow().part(kvo::ui::StatusPart::Playability);
    }
    QAction& checkItem() { return item("Verificarjogabilidade1"); }
    ReachOverlay* overlay() { return mapView().findChild<ReachOverlay*>("reachOverlay"); }
    const kvo::ui::ReachFigures& figures() { return overlay()->figures(); }

    void open(const std::string& text) {
        prompts.answerFileDialog(QString::fromStdString(maps.write("level.txt", text)));
        trigger("Abrir1");
    }
    // Cells `first` ... `last` of row `row` painted with tile `tile`, in one drag of the pencil.
    void paintAlong(int row, int first, int last, int tile) {
        clickPalette(tile);
        const auto at = [this, row](int column) {
            return centreOf(kvo::kPlainMapSize.cellAt(row, column));
        };
        QTest::mousePress(&mapView(), Qt::LeftButton, {}, at(first));
        for (int column = first; column <= last; ++column)
            QTest::mouseMove(&mapView(), at(column));
        QTest::mouseRelease(&mapView(), Qt::LeftButton, {}, at(last));
    }
    // What the map view shows now, the overlay included.
    QImage shown() { return mapView().grab().toImage(); }
    std::string editorIni() { return readBytes(programDir.file("editor.ini")); }
};

struct VerdictCase {
    const char* name;
    std::vector<std::string> rows;
    ReachModel model;
    const char* verdict;
};

class VerdictTest : public PlayabilityFixture, public testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, TheStatusRowSaysWhetherTheMapCanBePlayedAndWhereTheRunEnds) {
    open(mapFileOf(GetParam().rows));
    check().setModel(GetParam().model);
    checkItem().trigger();
    EXPECT_EQ(verdict(), QString::fromUtf8(GetParam().verdict));
    const QLabel& row = child<QLabel>("statusRow"); // all it says of a map not changed
    EXPECT_EQ(row.toolTip().isEmpty() ? row.text() : row.toolTip(), verdict());
}

const ReachModel kDefaults;

INSTANTIATE_TEST_SUITE_P(
    Maps, VerdictTest,
    testing::Values(
        VerdictCase{"FlatGround", drawnRows({kGround}), kDefaults, "Jogável: sim, sem bônus"},
        VerdictCase{
            "ABonusSealedInBlocks",
            drawnRows({kGround, {9, 9, 10, 10, 'G'}, {2, 4, 29, 31, '1'}, {3, 3, 30, 30, 'G'}}),
            kDefaults, "Jogável: sim, 1 de 2 bônus"},
        VerdictCase{"EveryBonusReached",
                    drawnRows({kGround, {9, 9, 10, 10, 'G'}, {6, 6, 20, 20, 'G'}}), kDefaults,
                    "Jogável: sim, 2 de 2 bônus"},
        VerdictCase{"AGapTooWide", gapOfFive(), kDefaults,
                    "Jogável: não: a corrida termina na coluna 20 (vão de 5 colunas)"},
        VerdictCase{"AGapALongerJumpClears", gapOfFive(), numbers(4, 5, 1),
                    "Jogável: sim, sem bônus"},
        VerdictCase{"ALavaPit", drawnRows({kGround, {10, 10, 30, 35, 'D'}}), kDefaults,
                    "Jogável: não: a corrida termina na coluna 29 (lava)"},
        VerdictCase{"APitOfSpikes", drawnRows({kGround, {10, 10, 30, 35, 'F'}}), kDefaults,
                    "Jogável: não: a corrida termina na coluna 29 (espinhos)"},
        VerdictCase{"AWallHigherThanAJump", drawnRows({kGround, {5, 9, 30, 30, '1'}}), kDefaults,
                    "Jogável: não: a corrida termina na coluna 29 (parede de 5 de altura)"},
        VerdictCase{"ATunnelTooLowForATallPlayer", drawnRows({kGround, {1, 8, 30, 50, '1'}}),
                    numbers(4, 4, 2),
                    "Jogável: não: a corrida termina na coluna 29 (teto baixo demais)"},
        VerdictCase{"APitToTheMapsEnd", drawnRows({{10, 10, 1, 40, '1'}}), kDefaults,
                    "Jogável: não: a corrida termina na coluna 40 (abismo até o fim)"},
        VerdictCase{"NothingToStandOn", drawnRows({}), kDefaults,
                    "Jogável: não: não há chão para começar"},
        VerdictCase{"AStartColumnWithoutGround", gapOfFive(), numbers(4, 4, 1, 20),
                    "Jogável: não: não há chão para começar na coluna 21"},
        VerdictCase{"AStartColumnBeyondTheMap", drawnRows({kGround}), numbers(4, 4, 1, 59),
                    "Jogável: não: a coluna inicial 60 passa do fim do mapa"}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

class PlayabilityTest : public PlayabilityFixture {};

TEST_F(PlayabilityTest, TheOverlayFollowsPaintUndoAndRedoAndLeavesTheMapAsItIs) {
    open(mapFileOf(drawnRows({kGround, {3, 3, 30, 30, 'G'}})));
    EXPECT_FALSE(overlay()) << "no overlay is made before the check is first used";
    const QImage plain = shown();
    checkItem().trigger();
    EXPECT_TRUE(checkItem().isCheckable() && checkItem().isChecked());
    ASSERT_TRUE(overlay() && overlay()->isVisible());
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, 0 de 1 bônus"));
    ASSERT_FALSE(figures().path.empty());
    EXPECT_EQ(figures().path.front(), (kvo::LevelCell{8, 0}));
    EXPECT_EQ(figures().finish, (kvo::LevelCell{8, 49}));
    EXPECT_EQ(figures().unreachableBonuses, (std::vector<kvo::LevelCell>{{2, 29}}));
    EXPECT_FALSE(document().isModified()) << "the check changed the map's unsaved state";
    EXPECT_EQ(document().history().count(), 0);

    paintAlong(10, 21, 25, 0); // a gap of five columns: one column more than a jump clears
    EXPECT_EQ(verdict(),
              QString::fromUtf8("Jogável: não: a corrida termina na coluna 20 (vão de 5 colunas)"));
    EXPECT_EQ(figures().path, (std::vector<kvo::LevelCell>{{8, 0}})) << "the start alone";
    EXPECT_FALSE(figures().finish);
    ASSERT_TRUE(figures().runEnd);
    EXPECT_EQ(figures().runEnd->first.column, 20);
    EXPECT_EQ(figures().runEnd->second.column, 24);
    EXPECT_FALSE(figures().deadEnds.empty()) << "every place reached is a dead end now";
    EXPECT_EQ(document().history().count(), 1) << "the check added a step";

    runCommand(kvo::ui::Command::Undo);
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, 0 de 1 bônus"));
    EXPECT_TRUE(figures().deadEnds.empty());
    EXPECT_FALSE(document().isModified());
    runCommand(kvo::ui::Command::Redo);
    EXPECT_TRUE(verdict().startsWith(QString::fromUtf8("Jogável: não")));

    const std::string cells = kvo::mapFileText(grid());
    checkItem().trigger();
    EXPECT_FALSE(checkItem().isChecked());
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_TRUE(verdict().isEmpty()) << "the verdict stayed once the check was off";
    EXPECT_EQ(kvo::mapFileText(grid()), cells);
    EXPECT_TRUE(document().isModified());
    runCommand(kvo::ui::Command::Undo);
    EXPECT_TRUE(verdict().isEmpty()) << "an edit brought the verdict back while the check is off";
    QEvent leave(QEvent::Leave); // the pointer's outline goes
    QApplication::sendEvent(&mapView(), &leave);
    EXPECT_EQ(shown(), plain) << "the overlay left a trace on the map";
}

TEST_F(PlayabilityTest, TheOverlayIsDrawnOverTheCellsNotIntoThem) {
    open(mapFileOf(drawnRows({kGround, {3, 3, 30, 30, 'G'}})));
    std::vector<kvo::TilePicture> pictures;
    for (int cell = 1; cell <= 500; ++cell)
        pictures.push_back(cellPicture(cell));
    const QImage plain = shown();
    checkItem().trigger();
    for (int cell = 1; cell <= 500; ++cell)
        ASSERT_EQ(cellPicture(cell), pictures[static_cast<std::size_t>(cell - 1)]) << cell;
    const QImage withOverlay = shown();
    // The path runs along row 9 through the cells' centres; the start is a green disc; the
    // bonus no run reaches is ringed in red.
    const QPoint onPath = centreOf(kvo::kPlainMapSize.cellAt(9, 25));
    EXPECT_NE(withOverlay.pixel(onPath), plain.pixel(onPath));
    EXPECT_EQ(qGreen(withOverlay.pixel(centreOf(401))), 176) << "no start disc";
    const QRect bonus = mapView().shownRect(kvo::kPlainMapSize.cellAt(3, 30));
    const QRgb ring = withOverlay.pixel(bonus.left() + 1, bonus.center().y());
    EXPECT_GT(qRed(ring), 200);
    EXPECT_LT(qGreen(ring), 60);
    EXPECT_EQ(withOverlay.pixel(bonus.center()), plain.pixel(bonus.center()))
        << "the ring covers the bonus itself";
}

TEST_F(PlayabilityTest, TheOverlayFollowsAPasteAndTheZoom) {
    open(mapFileOf(drawnRows({kGround})));
    checkItem().trigger();
    QGuiApplication::clipboard()->setText("DDDDDD\n");
    const QPoint lava = centreOf(kvo::kPlainMapSize.cellAt(10, 30));
    QTest::mouseMove(&mapView(), lava);
    trigger("Colar1");
    QTest::mouseClick(&mapView(), Qt::LeftButton, {}, lava);
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: não: a corrida termina na coluna 29 (lava)"));
    runCommand(kvo::ui::Command::Undo);
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, sem bônus"));

    for (kvo::ui::ZoomStep step : {kvo::ui::ZoomStep::Quarter, kvo::ui::ZoomStep::Double}) {
        mainWindow().viewport().zoomTo(step);
        EXPECT_EQ(overlay()->geometry(), mapView().rect());
        EXPECT_EQ(qGreen(shown().pixel(centreOf(401))), 176)
            << "the start is not at its cell's centre at " << mapView().cellSide() << " px";
    }
}

TEST_F(PlayabilityTest, AWholeLevelIsCheckedAcrossItsSeams) {
    checkItem().trigger();
    const std::vector<std::string> rows =
        drawnRows({{10, 10, 1, 150, '1'}, {10, 10, 80, 85, 'D'}, {9, 9, 120, 120, 'G'}}, 150);
    document().clear(kvo::MapSize::ofMaps(3));
    std::vector<kvo::CellChange> changes;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 150; ++column)
            changes.push_back({kvo::MapSize::ofMaps(3).cellAt(row, column),
                               kvo::tileIndexOfCharacter(rows[row - 1][column - 1])});
    document().edit("nivel", changes);
    EXPECT_EQ(verdict(),
              QString::fromUtf8("Jogável: não: a corrida termina no mapa 2, coluna 29 (lava)"));
    EXPECT_EQ(overlay()->geometry(), mapView().rect());
    EXPECT_EQ(overlay()->width(), 150 * 32);
    document().edit("ponte", {{kvo::MapSize::ofMaps(3).cellAt(10, 82), 1}});
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, 1 de 1 bônus"));
    EXPECT_EQ(figures().finish->column, 149);
}

TEST_F(PlayabilityTest, ASingleMapOfAJoinedFileIsCheckedAloneAndTheRowSaysSo) {
    const std::string flat = mapFileOf(drawnRows({kGround}));
    const std::string lava = mapFileOf(drawnRows({kGround, {10, 10, 30, 35, 'D'}}));
    const std::string path = maps.write("unido.txt", joinedText({flat, lava, flat}, "*"));
    checkItem().trigger();
    for (int map : {2, 3}) {
        prompts.answerFileDialog(QString::fromStdString(path));
        prompts.answerJoinedMapChoice(map);
        trigger("Abrir1");
    }
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, sem bônus — só este mapa"));
    prompts.answerFileDialog(QString::fromStdString(path));
    prompts.answerJoinedMapChoice(2);
    trigger("Abrir1");
    EXPECT_EQ(verdict(), QString::fromUtf8(
                             "Jogável: não: a corrida termina na coluna 29 (lava) — só este mapa"));
    prompts.answerFileDialog(QString::fromStdString(maps.write("um.txt", lava)));
    trigger("Abrir1");
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: não: a corrida termina na coluna 29 (lava)"));
}

TEST_F(PlayabilityTest, TheGamesNumbersAreKeptInEditorIniAndNeverInConfig) {
    open(mapFileOf(gapOfFive()));
    checkItem().trigger();
    EXPECT_FALSE(std::filesystem::exists(programDir.file("editor.ini")))
        << "the check wrote the numbers it only read";
    prompts.answerGameParameters(std::nullopt);
    trigger("Parametrosdojogo1");
    EXPECT_FALSE(std::filesystem::exists(programDir.file("editor.ini")));

    prompts.answerGameParameters(numbers(6, 5, 2, 2));
    trigger("Parametrosdojogo1");
    EXPECT_EQ(prompts.shown().back().parameters, kDefaults);
    EXPECT_EQ(editorIni(), "[JOGO]\r\nAlturaDoPulo=6\r\nDistanciaDoPulo=5\r\nAlturaDoJogador=2\r\n"
                           "ColunaInicial=3\r\n");
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, sem bônus")) << "a jump of 5 clears it";
    EXPECT_EQ(settingsText().find("JOGO"), std::string::npos) << "config holds the numbers";
    EXPECT_FALSE(document().isModified());

    // The next run takes the numbers from the file, and reads nothing before the check is used.
    kvo::ui::ScriptedPrompts nextPrompts;
    kvo::ui::Editor next(nextPrompts, urlOpener, 0,
                         QString::fromStdString(programDir.path().string() + "/"));
    nextPrompts.answerGameParameters(std::nullopt);
    next.session().commands().run(kvo::ui::Command::ChangeGameParameters);
    ASSERT_EQ(nextPrompts.shown().size(), 1u);
    EXPECT_EQ(nextPrompts.shown()[0].parameters, numbers(6, 5, 2, 2));
}

TEST_F(PlayabilityTest, NumbersOutOfTheirRangesInEditorIniGiveTheDefaults) {
    programDir.write("editor.ini",
                     "[JANELA]\r\nZoom=2\r\n[JOGO]\r\nAlturaDoPulo=10\r\n"
                     "DistanciaDoPulo=-1\r\nAlturaDoJogador=0\r\nColunaInicial=501\r\n");
    EXPECT_EQ(check().model(), kDefaults);
    programDir.write("editor.ini", "[JOGO]\r\nAlturaDoPulo=9\r\nDistanciaDoPulo=49\r\n"
                                   "AlturaDoJogador=x\r\nColunaInicial=500\r\n");
    kvo::ui::ScriptedPrompts nextPrompts;
    kvo::ui::Editor next(nextPrompts, urlOpener, 0,
                         QString::fromStdString(programDir.path().string() + "/"));
    EXPECT_EQ(next.session().playability().model(), numbers(9, 49, 1, 499));
}

TEST_F(PlayabilityTest, AnEditorIniThatCannotBeWrittenSaysSoAndTheCheckTakesTheNumbers) {
    open(mapFileOf(gapOfFive()));
    checkItem().trigger();
    std::filesystem::create_directory(programDir.file("editor.ini"));
    prompts.answerGameParameters(numbers(4, 5, 1));
    trigger("Parametrosdojogo1");
    const QStringList errors = prompts.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(
        QString::fromStdString("Unable to write to " + programDir.file("editor.ini"))))
        << errors[0].toStdString();
    EXPECT_EQ(verdict(), QString::fromUtf8("Jogável: sim, sem bônus"));
}

TEST(GameParametersDialogTest, ShowsTheNumbersKeepsThemInTheirRangesAndPutsTheDefaultsBack) {
    kvo::ui::GameParametersDialog dialog(numbers(6, 12, 3, 40));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Parâmetros do jogo"));
    const auto box = [&dialog](const char* name) { return dialog.findChild<QSpinBox*>(name); };
    EXPECT_EQ(box("startColumn")->text(), "41");
    EXPECT_EQ(dialog.model(), numbers(6, 12, 3, 40));
    const struct {
        const char* name;
        int least, most;
    } ranges[] = {{"jumpHeight", 0, 9},
                  {"jumpLength", 0, 49},
                  {"playerHeight", 1, 9},
                  {"startColumn", 0, 500}};
    for (const auto& r : ranges) {
        box(r.name)->setValue(r.most + 1);
        EXPECT_EQ(box(r.name)->value(), r.most) << r.name;
        box(r.name)->setValue(r.least - 1);
        EXPECT_EQ(box(r.name)->value(), r.least) << r.name;
    }
    EXPECT_EQ(box("startColumn")->text(), QString::fromUtf8("automática"));
    EXPECT_EQ(dialog.model(), numbers(0, 0, 1)) << "automática is no start column";
    dialog.findChild<QPushButton*>("defaultsButton")->click();
    EXPECT_EQ(dialog.model(), kDefaults);
}

} // namespace
