// The recent files submenu and its items: opened while empty and later, loaded from the
// settings file, reopened through the unsaved-changes guard, moved to the front after the
// read, and paths kept byte for byte.

#include "FileFlowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

const QString kAskOpen = QString::fromUtf8(
    "confirm: O mapa atual contém informações que não foram salvas...\rDeseja abrir outro mapa "
    "e perder as alterações que não foram salvas?");
const QString kVanished =
    QString::fromUtf8("message: Este arquivo não existe mais, ou está em diretório diferente...");
const QString kHidden = "(hidden)";

class RecentFilesMenuTest : public FileFlowFixture {
protected:
    // The settings file holds `paths` and the list is loaded as at start-up.
    void startWithRecent(const std::vector<std::string>& paths) {
        writeRecent(paths);
        runCommand(kvo::ui::Command::LoadRecentFiles);
    }
    static QString q(const std::string& path) { return QString::fromStdString(path); }

    // Opens "Arquivo" from the menu bar and "Arquivos recentes" in it with the Right key, as a
    // user does; tells whether the submenu's window reached the screen, then closes both.
    bool recentSubmenuReachesTheScreen() {
        auto& file = child<QMenu>("Arquivo1");
        auto& recent = child<QMenu>("Arquivosrecentes1");
        child<QMenuBar>("MainMenu1").setActiveAction(file.menuAction());
        if (!QTest::qWaitForWindowExposed(&file)) return false;
        file.setActiveAction(recent.menuAction());
        QTest::keyClick(&file, Qt::Key_Right);
        const bool shown = QTest::qWaitFor(
            [&] { return recent.windowHandle() && recent.windowHandle()->isExposed(); }, 1000);
        QTest::keyClick(&recent, Qt::Key_Escape);
        QTest::keyClick(&file, Qt::Key_Escape);
        return shown;
    }
};

// Looking into the submenu before any map was opened leaves it working for the run.
TEST_F(RecentFilesMenuTest, TheSubmenuOpenedWhileEmptyShowsItsEntriesLater) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    EXPECT_TRUE(recentSubmenuReachesTheScreen()); // as a window of one pixel
    startWithRecent({"/m/a.txt", "/m/b.txt"});
    EXPECT_TRUE(recentSubmenuReachesTheScreen());
    EXPECT_EQ(shownRecentItems(), QStringList({"/m/a.txt", "/m/b.txt", kHidden, kHidden, kHidden}));
}

TEST_F(RecentFilesMenuTest, ShowsTheFilledSlotsAndHidesTheEmptyOnes) {
    EXPECT_EQ(shownRecentItems(), QStringList({kHidden, kHidden, kHidden, kHidden, kHidden}));
    startWithRecent({"/m/a.txt", "", "/m/R&D.txt", "", "/m/e.txt"});
    EXPECT_EQ(shownRecentItems(),
              QStringList({"/m/a.txt", kHidden, "/m/R&&D.txt", kHidden, "/m/e.txt"}));
    EXPECT_TRUE(item("Arquivosrecentes1").isVisible());
    startWithRecent({});
    EXPECT_EQ(shownRecentItems(), QStringList({kHidden, kHidden, kHidden, kHidden, kHidden}));
}

TEST_F(RecentFilesMenuTest, ReopeningReadsTheFileThenMovesItToTheFront) {
    const std::string a = writeMap("a.txt", 'A');
    const std::string b = writeMap("b.txt", 'B');
    const std::string c = writeMap("c.txt", 'C');
    startWithRecent({c, b, a});
    paint(3, {9});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    trigger("REC2");
    EXPECT_EQ(shownLog(), QStringList{kAskOpen});
    EXPECT_TRUE(gridHoldsEveryCellAs('A'));
    EXPECT_TRUE(viewShowsEveryCellAs('A'));
    EXPECT_EQ(caption(), captionFor(q(a)));
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(currentFile().path, a);
    EXPECT_EQ(settingsText(), recentSection({a, c, b}));
    EXPECT_EQ(shownRecentItems(), QStringList({q(a), q(c), q(b), kHidden, kHidden}));

    // Salvar writes to the reopened file without a dialog.
    paint(1, {1});
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), "message: O arquivo foi gravado com sucesso...");
    EXPECT_EQ(readBytes(a), kvo::mapFileText(grid()));
}

TEST_F(RecentFilesMenuTest, AnsweredNoLeavesTheMapAndTheList) {
    const std::string a = writeMap("a.txt", 'A');
    const std::string b = writeMap("b.txt", 'B');
    startWithRecent({b, a});
    paint(3, {9});
    for (const auto answer : {kvo::ui::Confirmation::No, kvo::ui::Confirmation::Closed}) {
        prompts.answerConfirmation(answer);
        trigger("REC1");
    }
    EXPECT_EQ(shownLog(), QStringList({kAskOpen, kAskOpen}));
    EXPECT_EQ(grid().cellChars()[9], '3');
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(settingsText(), recentSection({b, a}));
}

TEST_F(RecentFilesMenuTest, TheNewestEntryIsReadWithoutWritingTheSettings) {
    const std::string a = writeMap("a.txt", '8');
    const std::string b = writeMap("b.txt", '9');
    startWithRecent({a, b});
    backdateSettings();
    trigger("REC0");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(gridHoldsEveryCellAs('8'));
    EXPECT_FALSE(settingsWrittenSinceBackdated());
    EXPECT_EQ(shownRecentItems(), QStringList({q(a), q(b), kHidden, kHidden, kHidden}));
}

TEST_F(RecentFilesMenuTest, AVanishedEntryGivesTheMessageEachTimeAndStays) {
    const std::string gone = maps.file("gone.txt");
    const std::string kept = writeMap("kept.txt", '4');
    startWithRecent({kept, gone});
    trigger("REC0");
    paint(2, {5});
    for (int attempt = 0; attempt < 2; ++attempt) {
        prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
        trigger("REC1");
    }
    EXPECT_EQ(shownLog(), QStringList({kAskOpen, kVanished, kAskOpen, kVanished}));
    EXPECT_EQ(grid().cellChars()[5], '2');
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(currentFile().path, kept);
    EXPECT_EQ(shownRecentItems(), QStringList({q(kept), q(gone), kHidden, kHidden, kHidden}));
    EXPECT_EQ(settingsText(), recentSection({kept, gone}));
}

TEST_F(RecentFilesMenuTest, AReadErrorShowsTheErrorRedrawsAndDoesNotMoveTheEntry) {
    const std::string bad = writeMap("bad.txt", 'D', "a");
    const std::string other = writeMap("other.txt", '1');
    startWithRecent({other, bad});
    trigger("REC1");
    EXPECT_EQ(shownLog(), QStringList{"error: 'a' is not a valid integer value."});
    EXPECT_TRUE(gridHoldsEveryCellAs('D'));
    EXPECT_TRUE(viewShowsEveryCellAs('D'));
    EXPECT_EQ(caption(), captionFor(q(bad)));
    EXPECT_EQ(currentFile().path, bad);
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(settingsText(), recentSection({other, bad}));
}

TEST_F(RecentFilesMenuTest, APathThatIsNoUtf8OpensSavesAndIsStoredByteForByte) {
    const std::string odd = writeMap(std::string("mapa-\xe9-R\xe9gua.txt"), '6');
    const std::string plain = writeMap("plain.txt", '7');
    startWithRecent({plain, odd});
    const QString shown = QString::fromStdString(maps.file("")) +
                          QString::fromUtf8("mapa-\xef\xbf\xbd-R\xef\xbf\xbdgua.txt");
    EXPECT_EQ(shownRecentItems().at(1), shown);
    trigger("REC1");
    EXPECT_TRUE(gridHoldsEveryCellAs('6'));
    EXPECT_EQ(caption(), captionFor(shown));
    EXPECT_EQ(currentFile().path, odd);
    EXPECT_EQ(settingsText(), recentSection({odd, plain}));
    paint(0, {1});
    trigger("menusave");
    EXPECT_EQ(shownLog(), QStringList{"message: O arquivo foi gravado com sucesso..."});
    EXPECT_EQ(readBytes(odd), kvo::mapFileText(grid()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(maps.path()), {}), 2);
}

TEST_F(RecentFilesMenuTest, AbrirAndSalvarComoFeedTheListInOrder) {
    const std::string a = writeMap("a.txt", 'A');
    const std::string b = maps.file("a\xc3\xa7\xc3\xa3o.txt"); // "ação.txt" in UTF-8
    prompts.answerFileDialog(q(a));
    trigger("Abrir1");
    prompts.answerFileDialog(q(b));
    trigger("Salvarcomo1");
    prompts.answerFileDialog(q(a));
    trigger("Abrir1");
    EXPECT_EQ(settingsText(), recentSection({a, b}));
    EXPECT_EQ(shownRecentItems(), QStringList({q(a), q(b), kHidden, kHidden, kHidden}));
    EXPECT_EQ(shownLog().size(), 5); // open; warning, save, success; open: no error
    EXPECT_EQ(readBytes(b), kvo::mapFileText(grid()));
}

} // namespace
