// A joined map file in the editor: Abrir, a recent entry and the command line ask which of its
// maps to open, a cancel changes nothing, the chosen map is edited as any map, Salvar writes it
// back into its place, Salvar como makes it a plain map file, and a file changed on disk
// meanwhile is refused without damage.

#include "FileFlowFixture.h"
#include "JoinedMaps.h"

#include "kvo/MapScene.h"

#include <QUndoStack>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using kvo::ui::Confirmation;
using kvo::ui::JoinedMapPlace;

const QString kSaved = "message: O arquivo foi gravado com sucesso...";
constexpr int kWater = 11;
const std::vector<int> kSeeds{3, 7, 12};

QString q(const std::string& path) { return QString::fromStdString(path); }

// The joined text of the seeded maps `kSeeds` with cell `cell` of map `map` holding `tile`.
std::string joinedWith(int map, int cell, char tile, const std::string& end) {
    std::vector<std::string> texts;
    for (const int seed : kSeeds)
        texts.push_back(seededMapText(seed));
    texts[static_cast<std::size_t>(map - 1)][(cell - 1) + (cell - 1) / 50] = tile;
    return joinedText(texts, end);
}

class JoinedMapEditingTest : public FileFlowFixture {
protected:
    std::string writeJoined(const std::string& end = "*") {
        return maps.write("unido.txt", joinedSeededText(kSeeds, end));
    }
    std::string shownMapText() { return kvo::mapFileText(grid()); }
    // Whether every cell shows the palette picture of the tile it holds.
    bool viewShowsTheMap() {
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            if (cellPicture(cell) != picture(paletteName(grid().tileAt(cell))).picture())
                return false;
        return true;
    }
    QString choiceFor(const std::string& path) {
        return QString("choose 1 of %1: %2").arg(kSeeds.size()).arg(q(path));
    }
    // Abrir of `path`, with map `map` chosen.
    void openJoined(const std::string& path, int map) {
        prompts.answerFileDialog(q(path));
        prompts.answerJoinedMapChoice(map);
        trigger("Abrir1");
    }
    // The editor's state that opening nothing must leave as it is.
    struct Shown {
        std::string cells;
        QString caption;
        bool modified;
        int steps;
        bool saveEnabled;
        std::string currentFile;
        std::optional<JoinedMapPlace> joinedMap;
        std::string settings;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() {
        return {shownMapText(),          caption(),
                document().isModified(), document().history().count(),
                saveEnabled(),           currentFile().path,
                currentFile().joinedMap, settingsText()};
    }
};

// Both row ends the joiner writes: the chosen map shows and is edited, Salvar puts it back into
// its place, and every other map and row end stays byte for byte.
TEST_F(JoinedMapEditingTest, TheChosenMapOpensAndSalvarWritesItBackIntoItsPlace) {
    for (const std::string end : {"*", "\r\n"}) {
        const std::string path = writeJoined(end);
        const qsizetype earlier = shownLog().size();
        openJoined(path, 2);
        EXPECT_EQ(shownLog().mid(earlier), QStringList({"open", choiceFor(path)}));
        EXPECT_EQ(shownMapText(), seededMapText(kSeeds[1]));
        EXPECT_TRUE(viewShowsTheMap());
        EXPECT_EQ(caption(), captionFor(q(path)) + " (mapa 2 de 3)");
        EXPECT_EQ(currentFile().joinedMap, (JoinedMapPlace{2, 3}));
        EXPECT_TRUE(saveEnabled());
        EXPECT_FALSE(document().isModified());
        EXPECT_EQ(settingsText(), recentSection({path}));

        paint(kWater, {60});
        EXPECT_TRUE(document().isModified());
        EXPECT_TRUE(viewShowsTheMap());
        trigger("menusave");
        EXPECT_EQ(shownLog().constLast(), kSaved);
        EXPECT_EQ(readBytes(path), joinedWith(2, 60, 'B', end));
        EXPECT_FALSE(document().isModified());
        EXPECT_EQ(caption(), captionFor(q(path)) + " (mapa 2 de 3)");
        document().history().undo(); // back past the save: changed again
        EXPECT_TRUE(document().isModified());
        document().history().redo();
        EXPECT_FALSE(document().isModified());
    }
}

// The chooser offers each map in order, drawn with the palette's pictures as they are now.
TEST_F(JoinedMapEditingTest, TheChoiceShowsEveryMapWithTheCurrentPictures) {
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(qRgb(200, 0, 0));
    red.setPixel(0, 31, qRgb(255, 255, 255)); // the transparent colour, in its corner
    editor.session().palette().setPicture(kWater, kvo::TilePicture(red));
    const std::string water(50, 'B'), empty(50, '0');
    std::string text;
    for (int row = 0; row < 10; ++row)
        text += water + empty + "*";
    const std::string path = maps.write("agua.txt", text);
    prompts.answerFileDialog(q(path));
    prompts.answerJoinedMapChoice(std::nullopt);
    trigger("Abrir1");
    const QList<QImage>& offered = prompts.shown().back().maps;
    ASSERT_EQ(offered.size(), 2);
    const QPoint insideCell(3, 3); // 8 pixels a cell
    EXPECT_EQ(offered[0].size(), QSize(400, 80));
    EXPECT_EQ(offered[0].pixel(insideCell), qRgb(200, 0, 0));
    EXPECT_EQ(offered[1].pixel(insideCell), kvo::kSkyBlue.rgb());
}

// Abrir, a recent entry and the command line: a cancelled choice opens nothing and changes
// nothing, not the map, its history, the caption, the file names, "Salvar" or the recent list.
TEST_F(JoinedMapEditingTest, ACancelledChoiceChangesNothing) {
    const std::string joined = writeJoined();
    const std::string plain = writeMap("plano.txt", '5');
    writeRecent({plain, joined});
    runCommand(kvo::ui::Command::LoadRecentFiles);
    prompts.answerFileDialog(q(plain));
    trigger("Abrir1");
    paint(kWater, {1, 2});
    const Shown before = shown();
    const std::vector<std::pair<const char*, std::function<void()>>> entries = {
        {"Abrir",
         [&] {
             prompts.answerConfirmation(Confirmation::Yes);
             prompts.answerFileDialog(q(joined));
             trigger("Abrir1");
         }},
        {"recent entry",
         [&] {
             prompts.answerConfirmation(Confirmation::Yes);
             trigger("REC1");
         }},
        {"command line", [&] { editor.openMapNamed(joined); }},
    };
    for (const auto& [entry, open] : entries) {
        prompts.answerJoinedMapChoice(std::nullopt);
        open();
        EXPECT_EQ(shownLog().constLast(), choiceFor(joined)) << entry;
        EXPECT_EQ(shown(), before) << entry;
    }
    EXPECT_EQ(readBytes(joined), joinedSeededText(kSeeds, "*"));
}

TEST_F(JoinedMapEditingTest, ARecentEntryAndTheCommandLineOpenTheChosenMapToo) {
    const std::string joined = writeJoined();
    writeRecent({joined});
    runCommand(kvo::ui::Command::LoadRecentFiles);
    prompts.answerJoinedMapChoice(3);
    trigger("REC0");
    EXPECT_EQ(shownMapText(), seededMapText(kSeeds[2]));
    EXPECT_EQ(caption(), captionFor(q(joined)) + " (mapa 3 de 3)");
    prompts.answerJoinedMapChoice(1);
    editor.openMapNamed(joined);
    EXPECT_EQ(shownMapText(), seededMapText(kSeeds[0]));
    EXPECT_EQ(caption(), captionFor(q(joined)) + " (mapa 1 de 3)");
    EXPECT_EQ(shownLog(), QStringList({choiceFor(joined), choiceFor(joined)}));
    EXPECT_EQ(settingsText(), recentSection({joined}));
}

// Salvar como writes the shown map as a map file of its own, and the editor goes on with that
// file: the next Salvar writes there, the joined file is never touched again.
TEST_F(JoinedMapEditingTest, SalvarComoMakesTheShownMapAPlainMapFile) {
    const std::string joined = writeJoined();
    const std::string copy = maps.file("copia.txt");
    openJoined(joined, 3);
    paint(kWater, {1});
    prompts.answerFileDialog(q(copy));
    trigger("Salvarcomo1");
    std::string expected = seededMapText(kSeeds[2]);
    expected[0] = 'B';
    EXPECT_EQ(readBytes(copy), expected);
    EXPECT_EQ(caption(), captionFor(q(copy)));
    EXPECT_EQ(currentFile().joinedMap, std::nullopt);
    EXPECT_EQ(settingsText(), recentSection({copy, joined}));
    paint(kWater, {2});
    trigger("menusave");
    expected[1] = 'B';
    EXPECT_EQ(readBytes(copy), expected);
    EXPECT_EQ(readBytes(joined), joinedSeededText(kSeeds, "*"));
    EXPECT_EQ(caption(), captionFor(q(copy)));
}

// A joined file that is no longer a joined map of as many maps when Salvar comes: an error box
// says so, the file keeps its bytes, and the map stays changed. A file gone meanwhile gives
// Salvar's own message.
TEST_F(JoinedMapEditingTest, SalvarRefusesAFileChangedOnDiskMeanwhile) {
    struct Case {
        const char* what;
        std::string content;
        const char* error;
    };
    const Case cases[] = {
        {"two maps", joinedSeededText({1, 2}, "*"),
         "error: The file is now a joined map of 2 maps, no longer a joined map of 3 maps; nothing "
         "was written."},
        {"a plain map", seededMapText(5),
         "error: The file is now a joined map of 1 map, no longer a joined map of 3 maps; nothing "
         "was written."},
        {"a cut file", joinedSeededText(kSeeds, "*").substr(0, 700),
         "error: The file is no longer a joined map of 3 maps (row 5, column 97: the file ends; a "
         "joined map holds ten rows, each followed by '*' or a line break); nothing was written."},
    };
    for (const Case& c : cases) {
        const std::string path = writeJoined();
        openJoined(path, 2);
        paint(kWater, {60});
        maps.write("unido.txt", c.content);
        trigger("menusave");
        EXPECT_EQ(shownLog().constLast().toStdString(), c.error) << c.what;
        EXPECT_EQ(readBytes(path), c.content) << c.what;
        EXPECT_TRUE(document().isModified()) << c.what;
        EXPECT_TRUE(saveEnabled()) << c.what;
        prompts.answerConfirmation(Confirmation::Yes); // the next open discards the edit
    }
    const std::string path = writeJoined();
    openJoined(path, 1);
    std::filesystem::remove(path);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), "message: O arquivo: " + q(path) + " não foi encontrado...");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A joined file replaced by a pipe meanwhile: the error names what the file is now, and nothing
// is written into the pipe.
TEST_F(JoinedMapEditingTest, SalvarNamesAPipeThatTookTheFilesPlace) {
    const std::string path = writeJoined();
    openJoined(path, 2);
    paint(kWater, {60});
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), "error: The file is no longer a joined map of 3 maps (it is "
                                      "now a pipe); nothing was written.");
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Rows of another length are no joined map: the file is read whole as before, with no question.
TEST_F(JoinedMapEditingTest, AFileOfOtherRowLengthsIsReadWholeWithoutAQuestion) {
    std::string text = joinedSeededText({1, 2}, "*");
    text.erase(text.size() - 2, 1); // the last row holds 99 tiles
    const std::string path = maps.write("quase.txt", text);
    prompts.answerFileDialog(q(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList{"open"});
    EXPECT_EQ(caption(), captionFor(q(path)));
    EXPECT_EQ(currentFile().joinedMap, std::nullopt);
}

} // namespace
