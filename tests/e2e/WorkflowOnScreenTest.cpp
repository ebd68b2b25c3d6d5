// Whole stories of a user on the real program, through its menus, its message boxes and Qt's
// own file dialogs, on a virtual X display under openbox. Each test runs its own copy of the
// editor from a temporary folder, so the settings file beside it is the test's own.

#include "OnScreenFixture.h"

#include "ChildProcess.h"
#include "JoinedMaps.h"
#include "ReadersLock.h"
#include "TempFolder.h"

#include <QFile>
#include <QImageWriter>
#include <QProcessEnvironment>

#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <set>

namespace {

using namespace onscreen;
using kvo::xdriver::cellArea;
using kvo::xdriver::cellCentre;
using kvo::xdriver::paletteEntryCentre;

const QString kConfirmTitle = QStringLiteral("Confirm");
// Qt's file dialogs speak the editor's Portuguese.
const QString kOpenTitle = QStringLiteral("Abrir");
const QString kSaveAsTitle = QStringLiteral("Salvar como");
constexpr int kWater = 11;
const QRgb kWaterBlue = qRgb(0, 144, 224);
// A free place in the palette panel, relative to the map: no cell there is outlined.
const QPoint kOffTheMap(300, 475);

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

// A picture of the test's own for a bitmap: colour steps in both directions, white (the
// transparent colour, as the bottom-left pixel is) in the bottom-left corner and in a notch.
QImage stepsPicture() {
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool white = (x < 10 && y >= 22) || (x >= 14 && x < 18 && y >= 14 && y < 18);
            picture.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(40 + 6 * x, 40 + 6 * y, 90));
        }
    return picture;
}

// A picture for a JPEG: four flat quarters, white (the transparent colour) at the bottom left.
QImage quartersPicture() {
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (y < 16 || x >= 16)
                picture.setPixel(x, y,
                                 y < 16 ? (x < 16 ? qRgb(200, 40, 40) : qRgb(40, 40, 200))
                                        : qRgb(40, 160, 40));
    return picture;
}

using Background = std::function<QRgb(int x, int y)>;

// Whether `shot` shows `picture` unscaled from its top-left corner, its pixels of the
// bottom-left colour showing `background` instead. A JPEG's pixels are near their colours
// only: `tolerance` allows that much per channel, and pixels within `margin` of the edges of
// the 16-pixel blocks (where the decoder blends neighbouring colours) are not compared.
bool showsPicture(const QImage& shot, const QImage& picture, const Background& background,
                  int tolerance = 0, int margin = 0) {
    const QRgb key = picture.pixel(0, picture.height() - 1);
    const auto near = [tolerance](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= tolerance &&
               std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (x % 16 < margin || x % 16 >= 16 - margin || y % 16 < margin ||
                y % 16 >= 16 - margin)
                continue;
            const QRgb drawn = picture.pixel(x, y);
            if (drawn == key ? shot.pixel(x, y) != background(x, y)
                             : !near(shot.pixel(x, y), drawn))
                return false;
        }
    return true;
}

// What a map cell shows through its picture: the sky, and the grid lines at its right and
// bottom edges.
QRgb cellBackground(int x, int y) { return x == 31 || y == 31 ? qRgb(224, 224, 224) : kSkyBlue; }

std::string mainTitleFor(const std::string& path) { return "Map Editor   Arquivo atual: " + path; }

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
        currentTool = 0;
        ASSERT_NO_FATAL_FAILURE(startEditor(qt(program)));
        window = waitForOuterSize(kOuterSize);
        ASSERT_TRUE(window && window->outer.size() == kOuterSize) << "no main window";
        map = waitForMap(*window);
        ASSERT_TRUE(map) << "no map on the screen";
    }

    void chooseInFileMenu(std::initializer_list<unsigned long> keys) {
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseInFileMenu(x, *window, *map, keys));
    }

    // Opens "Arquivo" and in it "Arquivos recentes".
    void pointAtRecentFiles() {
        ASSERT_TRUE(openFileMenu(x, *window, *map)) << "the menu did not open";
        x.pressKey(XK_Up); // wraps to "Sair"
        x.pressKey(XK_Up); // "Arquivos recentes"
        x.pressKey(XK_Right);
    }

    // Opens "Arquivos recentes" and chooses its item in `slot` (0 the newest).
    void chooseRecentFile(int slot) {
        ASSERT_NO_FATAL_FAILURE(pointAtRecentFiles());
        ASSERT_TRUE(eventually([&] { return x.findPopups().size() == 2; }))
            << "the recent files did not open";
        for (int k = 0; k < slot; ++k)
            x.pressKey(XK_Down);
        x.pressKey(XK_Return);
    }

    // Types `name` into the file dialog titled `title` and accepts it.
    void answerFileDialog(const QString& title, const QString& name) {
        ASSERT_TRUE(waitForFocused(title)) << "no file dialog " << title.toStdString();
        x.typeText(name);
        x.pressKey(XK_Return);
        ASSERT_NO_FATAL_FAILURE(waitGone(title));
    }

    // Clicks palette entry `tile` and then `cell` (not of that tile yet), waiting for each
    // click to show on the screen: the current tool's picture, then the cell's. The outline of
    // the cell under the pointer takes the cell's outer 2 pixels, so the cell's inside tells
    // that the click has shown; then the pointer leaves the map, which shows no outline.
    void paint(int tile, int cell) {
        if (tile != currentTool) {
            const QRect tool = kvo::xdriver::currentTileArea().translated(*map);
            const QImage before = x.grab(tool);
            x.click(*map + paletteEntryCentre(tile));
            ASSERT_TRUE(eventually([&] { return x.grab(tool) != before; }))
                << "the current tool did not change to tile " << tile;
            currentTool = tile;
        }
        const QRect place = cellArea(cell).translated(*map);
        const QRect inside = place.adjusted(2, 2, -2, -2);
        const QImage before = x.grab(inside);
        x.click(place.center());
        ASSERT_TRUE(eventually([&] { return x.grab(inside) != before; }))
            << "cell " << cell << " did not change";
        x.movePointer(*map + kOffTheMap);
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

    // Opens "Ajuda" (from "Arquivo", past "Editar"), presses `keys` in it, then Return.
    void chooseInHelpMenu(std::initializer_list<unsigned long> keys) {
        const auto fileMenu = openFileMenu(x, *window, *map);
        ASSERT_TRUE(fileMenu) << "the menu did not open";
        x.pressKey(XK_Right);
        x.pressKey(XK_Right);
        ASSERT_TRUE(eventually([&] {
            const auto menu = x.findPopup();
            return menu && *menu != *fileMenu;
        })) << "the help menu did not open";
        for (unsigned long key : keys)
            x.pressKey(key);
        x.pressKey(XK_Return);
    }

    // Whether the picture place `entry` (a palette entry, a preview) shows `picture` (see
    // showsPicture) over the background that the gap of 8 pixels to its right shows.
    bool showsOverGap(const QRect& entry, const QImage& picture, int tolerance = 0,
                      int margin = 0) {
        const QImage shot = x.grab(entry.adjusted(0, 0, 4, 0));
        const QRgb gap = shot.pixel(35, 0);
        return showsPicture(
            shot, picture, [gap](int, int) { return gap; }, tolerance, margin);
    }

    void waitForMainTitle(const std::string& title) {
        ASSERT_TRUE(x.waitForWindowTitled(qt(title), kDeadlineMs))
            << "the main window is not titled " << title;
    }

    TempFolder folder;
    std::string program;
    std::optional<ScreenWindow> window;
    std::optional<QPoint> map;
    int currentTool = 0;
};

// Open, paint, save, save as, reopen from the recent list, restart and find the list, and
// leave with unsaved changes.
TEST_F(WorkflowOnScreenTest, FilesOpenSaveSaveAsReopenAndQuit) {
    const std::string first = folder.write("mapa1.txt", mapText({53}));
    const std::string second = folder.file("mapa2.txt");
    const std::set<int> watched{53, 54, 55, 56};
    ASSERT_NO_FATAL_FAILURE(startProgram());

    ASSERT_NO_FATAL_FAILURE(
        chooseInFileMenu({XK_Down, XK_Down, XK_Down})); // "Abrir", after "Novo nível…"
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QStringLiteral("mapa1.txt")));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater(watched, {53})) << "the opened map is not on the screen";

    ASSERT_NO_FATAL_FAILURE(paint(kWater, 54));
    ASSERT_NO_FATAL_FAILURE(
        chooseInFileMenu({XK_Down, XK_Down, XK_Down, XK_Down})); // "Salvar", enabled
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage());               // written
    EXPECT_EQ(readBytes(first), mapText({53, 54}));

    ASSERT_NO_FATAL_FAILURE(paint(kWater, 55));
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

    ASSERT_NO_FATAL_FAILURE(paint(kWater, 56));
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

// "Arquivos recentes" looked into before any map was opened, while it holds nothing, opens
// with its entries once maps have been opened.
TEST_F(WorkflowOnScreenTest, RecentFilesLookedIntoWhileEmptyOpenLater) {
    const std::string first = folder.write("mapa1.txt", mapText({53}));
    folder.write("mapa2.txt", mapText({54}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(pointAtRecentFiles());
    x.pressKey(XK_Escape); // the empty submenu
    x.pressKey(XK_Escape); // "Arquivo"
    ASSERT_TRUE(eventually([&] { return x.findPopups().empty(); })) << "a menu is still open";

    for (const char* name : {"mapa1.txt", "mapa2.txt"}) {
        ASSERT_NO_FATAL_FAILURE(
            chooseInFileMenu({XK_Down, XK_Down, XK_Down})); // "Abrir", after "Novo nível…"
        ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QString::fromLatin1(name)));
        ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(folder.file(name))));
    }
    ASSERT_NO_FATAL_FAILURE(chooseRecentFile(1)); // the first map, below the second
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater({53, 54}, {53})) << "the reopened map is not on the screen";
}

// Installed where its user cannot write (as a system package is): run as nobody from a folder
// only root may write, the editor keeps its settings in the user's ~/.config, Abrir starts in
// the user's home folder, and the recent list is there at the next start.
TEST_F(WorkflowOnScreenTest, AUserWhoCannotWriteTheProgramFolderFindsTheSettingsInHome) {
    namespace fs = std::filesystem;
    const std::string home = folder.file("home");
    fs::create_directory(home);
    const std::string first = folder.write("home/mapa1.txt", mapText({53}));
    QProcessEnvironment environment = editor.processEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), qt(home));
    if (geteuid() == 0) {
        // nobody reads the display's key from a copy of its own
        const std::string key = home + "/.Xauthority";
        fs::copy_file(std::getenv("XAUTHORITY"), key);
        environment.insert(QStringLiteral("XAUTHORITY"), qt(key));
        ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(key.c_str(), 65534, 65534), 0);
        editor.setChildProcessModifier([] {
            if (!becomeNobody()) _exit(90);
        });
    }
    editor.setProcessEnvironment(environment);
    fs::permissions(folder.path(), fs::perms(0555));

    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        chooseInFileMenu({XK_Down, XK_Down, XK_Down})); // "Abrir", after "Novo nível…"
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QStringLiteral("mapa1.txt")));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater({53, 54}, {53})) << "the opened map is not on the screen";
    const std::string settings = home + "/.config/kvo-map-editor/config";
    EXPECT_EQ(readBytes(settings), "[RECENTES]\r\n0=" + first + "\r\n1=\r\n2=\r\n3=\r\n4=\r\n");
    EXPECT_FALSE(fs::exists(folder.file("config")));

    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up})); // "Sair"
    ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor is still running";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseRecentFile(0));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(first)));
    EXPECT_TRUE(mapShowsWater({53, 54}, {53})) << "the recent map is not on the screen";
}

// A joined map of three made here, its rows ended by line breaks: Abrir asks which map, the
// second is chosen with the keys, edited and saved, and every other map and row end stays byte
// for byte. Reopening it from the recent list asks again; Escape there changes nothing.
TEST_F(WorkflowOnScreenTest, AJoinedMapOpensOneChosenMapAndSalvarPutsItBack) {
    const auto joined = [](const std::set<int>& secondMapWater) {
        return joinedText({mapText({53}), mapText(secondMapWater), mapText({55})}, "\r\n");
    };
    const std::string path = folder.write("unido.txt", joined({54, 57}));
    const QString chooserTitle = QStringLiteral("Abrir mapa unido");
    const std::string secondMapTitle = mainTitleFor(path) + " (mapa 2 de 3)";
    const std::set<int> watched{53, 54, 55, 56, 57};
    ASSERT_NO_FATAL_FAILURE(startProgram());

    ASSERT_NO_FATAL_FAILURE(
        chooseInFileMenu({XK_Down, XK_Down, XK_Down})); // "Abrir", after "Novo nível…"
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QStringLiteral("unido.txt")));
    ASSERT_TRUE(waitForFocused(chooserTitle)) << "no question which map to open";
    x.pressKey(XK_Down); // from the whole level to map 1
    x.pressKey(XK_Down); // map 2
    x.pressKey(XK_Return);
    ASSERT_NO_FATAL_FAILURE(waitGone(chooserTitle));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(secondMapTitle));
    EXPECT_TRUE(mapShowsWater(watched, {54, 57})) << "the second map is not on the screen";

    ASSERT_NO_FATAL_FAILURE(paint(kWater, 56));
    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Down, XK_Down, XK_Down, XK_Down})); // "Salvar"
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage());                                   // written
    EXPECT_EQ(readBytes(path), joined({54, 56, 57}));

    ASSERT_NO_FATAL_FAILURE(chooseRecentFile(0));
    ASSERT_TRUE(waitForFocused(chooserTitle)) << "reopening asks nothing";
    x.pressKey(XK_Escape);
    ASSERT_NO_FATAL_FAILURE(waitGone(chooserTitle));
    EXPECT_TRUE(x.findWindowTitled(qt(secondMapTitle))) << "the caption changed";
    EXPECT_TRUE(mapShowsWater(watched, {54, 56, 57})) << "the map changed";
    EXPECT_EQ(readBytes(path), joined({54, 56, 57}));
}

// Pictures of the test's own making in the real open-picture dialog: a bitmap and a JPEG
// applied to two tiles show in the palette and in cells painted before, and again after a
// restart.
TEST_F(WorkflowOnScreenTest, PicturesPickedAppliedAndFoundAfterRestart) {
    const int jpegTile = 5;
    const QImage steps = stepsPicture(), quarters = quartersPicture();
    ASSERT_TRUE(steps.save(qt(folder.file("azulejo.bmp"))));
    QImageWriter jpeg(qt(folder.file("foto.jpg")));
    jpeg.setQuality(100);
    ASSERT_TRUE(jpeg.write(quarters)) << jpeg.errorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(paint(kWater, 53));
    ASSERT_NO_FATAL_FAILURE(paint(jpegTile, 54));

    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up, XK_Up, XK_Up, XK_Up})); // "Trocar Figuras"
    const QString dialogTitle = QStringLiteral("Alterando as figuras:");
    const auto dialog = waitForFocused(dialogTitle);
    ASSERT_TRUE(dialog) << "no tile picture dialog";
    const QPoint client = dialog->area.topLeft();
    const auto pick = [&](int tile, const QString& name, const QImage& picture, int tolerance,
                          int margin) {
        const QRect preview(client + QPoint(8 + 40 * tile, 8), QSize(32, 32));
        x.click(preview.center());
        ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, name));
        EXPECT_TRUE(eventually([&] { return showsOverGap(preview, picture, tolerance, margin); }))
            << "the preview of tile " << tile << " does not show " << name.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(pick(kWater, QStringLiteral("azulejo.bmp"), steps, 0, 0));
    ASSERT_NO_FATAL_FAILURE(pick(jpegTile, QStringLiteral("foto.jpg"), quarters, 8, 3));
    x.click(client + QPoint(312 + 44, 80 + 12)); // "Aplicar"
    ASSERT_NO_FATAL_FAILURE(waitGone(dialogTitle));

    const auto showsBoth = [&](const char* when) {
        const QRect entry = kvo::xdriver::paletteEntryArea(kWater).translated(*map);
        EXPECT_TRUE(eventually([&] { return showsOverGap(entry, steps); }))
            << "the palette does not show the bitmap " << when;
        const QRect jpegEntry = kvo::xdriver::paletteEntryArea(jpegTile).translated(*map);
        EXPECT_TRUE(eventually([&] { return showsOverGap(jpegEntry, quarters, 8, 3); }))
            << "the palette does not show the JPEG " << when;
        EXPECT_TRUE(eventually([&] {
            return showsPicture(x.grab(cellArea(53).translated(*map)), steps, cellBackground);
        })) << "the water cell does not show the bitmap "
            << when;
        EXPECT_TRUE(eventually([&] {
            return showsPicture(x.grab(cellArea(54).translated(*map)), quarters, cellBackground, 8,
                                3);
        })) << "the cell of tile "
            << jpegTile << " does not show the JPEG " << when;
    };
    showsBoth("after Aplicar");

    x.requestClose(*window);
    ASSERT_TRUE(waitForFocused(kConfirmTitle)) << "closing with changes asks nothing";
    x.pressKey(XK_Return); // "Yes"
    ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor is still running";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(paint(kWater, 53));
    ASSERT_NO_FATAL_FAILURE(paint(jpegTile, 54));
    showsBoth("after a restart");
}

// "Sobre" shows the about box; a click on its site line and "Tutorial on-line" hand their
// addresses to the desktop's opener, here a script that records them. "Sobre" brings the open
// box to the front; its close button hides it, and it shows again as it looked.
TEST_F(WorkflowOnScreenTest, AboutBoxAndOnlineHelpHandTheirAddressesToTheDesktop) {
    const std::string opened = folder.file("opened.txt");
    const std::string opener =
        folder.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const auto openedHolds = [&](const std::string& addresses) {
        return eventually([&] { return readBytes(opened) == addresses; });
    };
    ASSERT_NO_FATAL_FAILURE(startProgram());

    ASSERT_NO_FATAL_FAILURE(chooseInHelpMenu({XK_Up})); // "Sobre", the last item
    const auto about = waitForFocused(QStringLiteral("Sobre"));
    ASSERT_TRUE(about) << "no about box";
    EXPECT_EQ(about->area.size(), QSize(399, 381));
    // The site line, blue on white at the top of the bottom band of 20 pixels.
    const QRect siteBand(about->area.topLeft() + QPoint(0, 361), QSize(399, 20));
    ASSERT_TRUE(eventually([&] {
        const QImage band = x.grab(siteBand);
        for (int x = 0; x < band.width(); ++x)
            for (int y = 0; y < band.height(); ++y)
                if (band.pixel(x, y) == qRgb(0, 0, 255)) return true;
        return false;
    })) << "the site line is not shown";
    const QImage look = x.grab(about->area);
    x.click(siteBand.topLeft() + QPoint(199, 6));
    const std::string site = "https://example.org\n";
    EXPECT_TRUE(openedHolds(site)) << "the opener got: " << readBytes(opened);

    ASSERT_NO_FATAL_FAILURE(chooseInHelpMenu({XK_Up, XK_Up})); // "Tutorial on-line"
    EXPECT_TRUE(openedHolds(site + "https://example.org/tutoriais/zivididor/tutorial.htm\n"))
        << "the opener got: " << readBytes(opened);

    // "Sobre" again brings the same window to the front; its close button only hides it.
    ASSERT_NO_FATAL_FAILURE(chooseInHelpMenu({XK_Up}));
    const auto again = waitForFocused(QStringLiteral("Sobre"));
    ASSERT_TRUE(again) << "the about box did not come to the front";
    EXPECT_EQ(again->id, about->id);
    x.requestClose(*again);
    ASSERT_NO_FATAL_FAILURE(waitGone(QStringLiteral("Sobre")));
    EXPECT_EQ(editor.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(chooseInHelpMenu({XK_Up}));
    const auto reopened = waitForFocused(QStringLiteral("Sobre"));
    ASSERT_TRUE(reopened) << "the about box did not show again";
    EXPECT_EQ(reopened->area.size(), QSize(399, 381));
    EXPECT_TRUE(eventually([&] { return x.grab(reopened->area) == look; }))
        << "the about box looks different";
}

// Salvar of a map that another program holds locked (`flock -s`): while the save waits, the
// window is painted again where the menu stood but takes no click; then the error box comes,
// and the file is as it was.
TEST_F(WorkflowOnScreenTest, SalvarOfAHeldMapWaitsPaintedButTakingNoInputThenFails) {
    const std::string path = folder.write("mapa1.txt", mapText({53}));
    const std::set<int> watched{53, 54, 55};
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        chooseInFileMenu({XK_Down, XK_Down, XK_Down})); // "Abrir", after "Novo nível…"
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(kOpenTitle, QStringLiteral("mapa1.txt")));
    ASSERT_NO_FATAL_FAILURE(waitForMainTitle(mainTitleFor(path)));
    ASSERT_NO_FATAL_FAILURE(paint(kWater, 54));

    std::optional<ReadersLock> reader(std::in_place, path);
    ASSERT_TRUE(reader->held());
    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Down, XK_Down, XK_Down, XK_Down})); // "Salvar"
    ASSERT_TRUE(eventually([&] { return x.findPopups().empty(); })) << "the menu stays open";
    // Cells 53 and 54 lay under the menu.
    EXPECT_TRUE(mapShowsWater(watched, {53, 54})) << "the map was not painted again";
    x.click(cellArea(55).translated(*map).center());
    QThread::msleep(500);
    EXPECT_FALSE(showsWater(55)) << "the click was taken while the save waited";
    EXPECT_FALSE(x.findWindowTitled(kMessageTitle)) << "the save waited no longer than that";

    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage()); // "I/O error 11: another program holds ..."
    reader.reset();
    EXPECT_EQ(readBytes(path), mapText({53}));
    EXPECT_EQ(editor.state(), QProcess::Running);
}

// The frame a window manager drew round `window` is in the middle of the screen (to the
// pixel; half a pixel off where the screen and the frame differ by an odd number).
bool frameCentred(const ScreenWindow& window, const QRect& screen) {
    const QPoint doubledOff(2 * window.outer.left() + window.outer.width() - screen.width(),
                            2 * window.outer.top() + window.outer.height() - screen.height());
    return std::abs(doubledOff.x()) <= 1 && std::abs(doubledOff.y()) <= 1;
}

// The tile picture dialog, the about box and the joiner open with their frames centred on the
// screen, the first time too. The picture dialog asks for a title bar without a close box;
// openbox draws one anyway, and its close request leaves the dialog open: only the dialog's
// buttons close it.
TEST_F(WorkflowOnScreenTest, DialogsOpenWithTheirFramesCentredAndThePictureDialogKeepsItsButtons) {
    constexpr unsigned long kAllFunctions = 0x1, kCloseFunction = 0x20;
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QRect screen = x.screenRect();
    // The window titled `title` once framed, focused and centred, or as it is at the deadline.
    const auto expectCentred = [&](const QString& title, const char* when) {
        std::optional<ScreenWindow> shown;
        const bool centred = eventually([&] {
            shown = x.findWindowTitled(title);
            return shown && shown->outer != shown->area && x.hasFocus(*shown) &&
                   frameCentred(*shown, screen);
        });
        EXPECT_TRUE(centred) << title.toStdString() << " " << when << ": frame at "
                             << (shown ? shown->outer.left() : -1) << ","
                             << (shown ? shown->outer.top() : -1) << " size "
                             << testing::PrintToString(shown ? shown->outer.size() : QSize());
        return shown;
    };

    const QString pictures = QStringLiteral("Alterando as figuras:");
    for (const char* when : {"at the first opening", "at the second opening"}) {
        ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up, XK_Up, XK_Up, XK_Up})); // "Trocar Figuras"
        const auto dialog = expectCentred(pictures, when);
        ASSERT_TRUE(dialog) << "no tile picture dialog";
        const auto functions = x.askedFunctions(*dialog);
        ASSERT_TRUE(functions) << "the dialog leaves its title bar to the window manager";
        EXPECT_FALSE(*functions & (kAllFunctions | kCloseFunction)) << "it asks for a close box";
        x.requestClose(*dialog);
        QThread::msleep(300);
        EXPECT_TRUE(x.findWindowTitled(pictures)) << "a close request closed the dialog";
        x.click(dialog->area.topLeft() + QPoint(8 + 37, 80 + 12)); // "Sair"
        ASSERT_NO_FATAL_FAILURE(waitGone(pictures));
    }

    ASSERT_NO_FATAL_FAILURE(chooseInHelpMenu({XK_Up})); // "Sobre"
    const auto about = expectCentred(QStringLiteral("Sobre"), "at its opening");
    ASSERT_TRUE(about) << "no about box";
    x.requestClose(*about);
    ASSERT_NO_FATAL_FAILURE(waitGone(QStringLiteral("Sobre")));

    ASSERT_NO_FATAL_FAILURE(chooseInFileMenu({XK_Up, XK_Up, XK_Up})); // "Unir arquivos"
    ASSERT_NO_FATAL_FAILURE(acknowledgeMessage());                    // the reminder
    EXPECT_TRUE(expectCentred(QStringLiteral("Unir arquivos"), "at its opening")) << "no joiner";
}

} // namespace
