// Whole stories of a user on the real program, through its menus, its message boxes and Qt's
// own file dialogs, on a virtual X display under openbox. Each test runs its own copy of the
// editor from a temporary folder, so the settings file beside it is the test's own.

#include "OnScreenFixture.h"

#include "TempFolder.h"

#include <QFile>
#include <QProcessEnvironment>

#include <X11/keysym.h>

#include <filesystem>
#include <initializer_list>
#include <set>

namespace {

using namespace onscreen;
using kvo::xdriver::cellArea;
using kvo::xdriver::cellCentre;
using kvo::xdriver::paletteEntryCentre;

const QString kMessageTitle = QStringLiteral("KVO - Map Editor 1.0");
const QString kConfirmTitle = QStringLiteral("Confirm");
const QString kOpenTitle = QStringLiteral("Open");
const QString kSaveAsTitle = QStringLiteral("Save As");
constexpr int kWater = 11;
const QRgb kWaterBlue = qRgb(0, 144, 224);

QString qt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The map file of an empty map with water in `waterCells`: 10 rows of 50 tiles, each row
// ended by '*'.
std::string mapText(const std::set<int>& waterCells) {
    std::string text;
    for (int cell = 1; cell <= 500; ++cell) {
        text += waterCells.count(cell) ? 'B' : '0';
        if (cell % 50 == 0) text += '*';
    }
    return text;
}

std::string mainTitleFor(const std::string& path) {
    return "Map Editor   Arquivo atual: " + path;
}

class WorkflowOnScreenTest : public OnScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OnScreenTest::SetUp());
        program = folder.file("kvo-map-editor");
        std::filesystem::copy_file(KVO_EDITOR_PATH, program);
        std::filesystem::create_directory(folder.path() / "bin");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), qt(folder.file("bin")) + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
        editor.setProcessEnvironment(environment);
    }

    // Starts the test's copy of the editor and waits for its main window at its designed
    // size with the map on it.
    void startProgram() {
        ASSERT_NO_FATAL_FAILURE(startEditor(qt(program)));
        window = waitForOuterSize(kOuterSize);
        ASSERT_TRUE(window && window->outer.size() == kOuterSize) << "no main window";
        map = waitForMap(*window);
        ASSERT_TRUE(map) << "no map on the screen";
    }

    // Opens "Arquivo", presses `keys` in it, then Return.
    void chooseInFileMenu(std::initializer_list<unsigned long> keys) {
        ASSERT_TRUE(openFileMenu(x, *window, *map)) << "the menu did not open";
        for (unsigned long key : keys) x.pressKey(key);
        x.pressKey(XK_Return);
    }

    // Opens "Arquivos recentes" and chooses its item in `slot` (0 the newest).
    void chooseRecentFile(int slot) {
        ASSERT_TRUE(openFileMenu(x, *window, *map)) << "the menu did not open";
        x.pressKey(XK_Up); // wraps to "Sair"
        x.pressKey(XK_Up); // "Arquivos recentes"
        x.pressKey(XK_Right);
        ASSERT_TRUE(eventually([&] { return x.findPopups().size() == 2; }))
            << "the recent files did not open";
        for (int k = 0; k < slot; ++k) x.pressKey(XK_Down);
        x.pressKey(XK_Return);
    }

    // Waits for the window titled `title` to hold the keyboard focus.
    std::optional<ScreenWindow> waitForFocused(const QString& title) {
        std::optional<ScreenWindow> found = x.waitForWindowTitled(title, kDeadlineMs);
        if (found && !eventually([&] { return x.hasFocus(*found); })) return std::nullopt;
        return found;
    }

    void waitGone(const QString& title) {
        ASSERT_TRUE(eventually([&] { return !x.findWindowTitled(title); }))
            << title.toStdString() << " is still open";
    }

    // Answers the message box that must be showing (or about to) with Return.
    void acknowledgeMessage() {
        ASSERT_TRUE(waitForFocused(kMessageTitle)) << "no message box";
        x.pressKey(XK_Return);
        ASSERT_NO_FATAL_FAILURE(waitGone(kMessageTitle));
    }

    // Types `name` into the file dialog titled `title` and accepts it.
    void answerFileDialog(const QString& title, const QString& name) {
        ASSERT_TRUE(waitForFocused(title)) << "no file dialog " << title.toStdString();
        x.typeText(name);
        x.pressKey(XK_Return);
        ASSERT_NO_FATAL_FAILURE(waitGone(title));
    }

    // Clicks palette entry `tile`, then `cell`, waiting for each to show on screen.
    void paintWater(int cell) {
        x.click(*map + paletteEntryCentre(kWater));
        const QRect tool = kvo::xdriver::currentToolArea().translated(*map);
        ASSERT_TRUE(eventually([&] {
            return mostlyOf(x.grab(tool), QRect(QPoint(0, 0), tool.size()), kWaterBlue);
        })) << "the current tool does not show water";
        x.click(*map + cellCentre(cell));
        ASSERT_TRUE(eventually([&] { return showsWater(cell); })) << "cell " << cell << " is dry";
    }

    bool showsWater(int cell) {
        return mostlyOf(x.grab(cellArea(cell).translated(*map)), QRect(0, 0, 32, 32), kWaterBlue);
    }
    // Waits until the water cells among `cells` are exactly `water`.
    bool mapShowsWater(const std::set<int>& cells, const std::set<int>& water) {
        return eventually([&] {
            for (int cell : cells)
                if (showsWater(cell) != bool(water.count(cell))) return false;
            return true;
        });
    }

    void waitForMainTitle(const std::string& title) {
        ASSERT_TRUE(x.waitForWindowTitled(qt(title), kDeadlineMs))
            << "the main window is not titled " << title;
    }

    TempFolder folder;
    std::string program;
    std::optional<ScreenWindow> window;
    std::optional<QPoint> map;
};

// Open, paint, save, save as, reopen from the recent list, restart and find the list, and
// leave with unsaved changes.
TEST_F(WorkflowOnScreenTest, FilesOpenSaveSaveAsReopenAndQuit) {
    const std::string first = folder.write("mapa1.txt", mapText({53}));
    const std::string second = folder.file("mapa2.txt");
    const std::set<int> watched{53, 54, 55, 56};
    ASSERT_NO_FATAL_FAILURE(startProgram());

    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Down})); // "Abrir"
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QStringLiteral("mapa1.txt")));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater(watched, {53})) << "the opened map is not on the screen";

    ASSERT_NO_FATAL_FAILURE(paintWater(54));
    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Down, XK_Down})); // "Salvar", now enabled
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage());                 // written
    EXPECT_EQ(readBytes(first), mapText({53, 54}));

    ASSERT_NO_FATAL_FAILURE(paintWater(55));
    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up, XK_Up, XK_Up, XK_Up, XK_Up})); // "Salvar como"
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage()); // an existing file will be replaced
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kSaveAsTitle, QStringLiteral("mapa2")));
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage()); // written
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(second)));
    EXPECT_EQ(readBytes(second), mapText({53, 54, 55}));
    EXPECT_EQ(readBytes(first), mapText({53, 54}));

    ASSERT_NO_FATAL_FAILURE(chooseRecentFile(1)); // the first map, below the second
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater(watched, {53, 54})) << "the reopened map is not on the screen";

    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up})); // "Sair", nothing to lose
    ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor is still running";
    EXPECT_EQ(editor.exitCode(), 0);

    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_TRUE(mapShowsWater(watched, {})) << "a new start shows a map";
    ASSERT_NO_FATAL_FAILURE(chooseRecentFile(1)); // the second map, below the reopened first
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(second)));
    EXPECT_TRUE(mapShowsWater(watched, {53, 54, 55})) << "the recent map is not on the screen";

    ASSERT_NO_FATAL_FAILURE(paintWater(56));
    window = x.findWindowTitled(qt(mainTitleFor(second)));
    ASSERT_TRUE(window);
    x.requestClose(*window);
    ASSERT_TRUE(waitForFocused(kConfirmTitle)) << "closing with changes asks nothing";
    x.pressKey(XK_n); // "No"
    ASSERT_NO_FATAL_FAILURE(waitGone(kConfirmTitle));
    EXPECT_TRUE(x.findWindowTitled(qt(mainTitleFor(second)))) << "the window went";
    EXPECT_EQ(editor.state(), QProcess::Running);
    EXPECT_TRUE(showsWater(56)) << "the edit went";

    x.requestClose(*window);
    ASSERT_TRUE(waitForFocused(kConfirmTitle)) << "closing with changes asks nothing";
    x.pressKey(XK_Return); // "Yes", the default
    ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor is still running";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(readBytes(second), mapText({53, 54, 55})) << "the unsaved edit was written";
}

} // namespace
