// The tile picture dialog: its layout, picking pictures, apply, defaults and close, what the
// settings file holds afterwards, the start-up that loads the stored pictures (and stops at a
// damaged one), and the open-picture dialog's preview pane.

#include "TilePictureDialog.h"
#include "EditorFixture.h"
#include "WhenModalAppears.h"
#include "prompts/QtPrompts.h"

#include "kvo/TilePictureSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

using kvo::ui::PictureBox;
using Kind = kvo::ui::ShownPrompt::Kind;

const QString kNothingChosen = QString::fromUtf8(
    "Nenhum nome foi digitado,\rnenhum arquivo foi escolhido,\rou arquivo inválido...");

QString notFound(const std::string& path) {
    return QString::fromUtf8("Figura: ") + QString::fromStdString(path) +
           QString::fromUtf8(" não foi encontrada...");
}

// The colour that tells the test's pictures apart: the top-left pixel, as a tile shows it.
QRgb topLeft(const kvo::TilePicture& picture) {
    return picture.isNull() ? 0 : picture.cell().pixel(0, 0);
}
QRgb topLeft(const QImage& picture) { return topLeft(kvo::TilePicture(picture)); }

// The section as the settings file holds it after one apply or defaults on a new file.
std::string picturesSection(const kvo::TilePicturePaths& paths) {
    std::string text = "[FIGURAS]\r\n";
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        text += std::to_string(i) + "=" + paths[i] + "\r\n";
    return text;
}

class TilePictureDialogTest : public EditorFixture {
protected:
    TempFolder files;

    kvo::ui::TilePictureDialog& dialog() { return editor.tilePictureDialog(); }
    template <typename T>
    static T& in(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        if (!found) throw std::runtime_error("no control named " + name.toStdString());
        return *found;
    }
    static QString previewName(int index) {
        return QLatin1String("f") + QChar(QLatin1Char(kvo::tileCharacter(index))).toLower();
    }
    PictureBox& preview(int index) { return in<PictureBox>(dialog(), previewName(index)); }
    QPushButton& button(const char* name) { return in<QPushButton>(dialog(), name); }

    // A 40 x 40 bitmap in `colour` with a magenta bottom row.
    std::string writePicture(const std::string& name, QRgb colour) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(colour);
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, 39, qRgb(255, 0, 255));
        const std::string path = files.file(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
    std::string writeDamaged(const std::string& name) { return files.write(name, "BM garbage"); }

    // Clicks preview `index`; the open-picture dialog answers `path`, or Cancel.
    void pick(int index, std::optional<std::string> path) {
        prompts.answerFileDialog(path ? std::optional(QString::fromStdString(*path))
                                      : std::nullopt);
        QTest::mouseClick(&preview(index), Qt::LeftButton);
    }
    std::string key(const std::string& name) {
        return editor.session().settings().read(kvo::kPictureSection, name);
    }
    std::string settingsPath() { return programDir.file("config"); }
    std::string settingsText() { return readBytes(settingsPath()); }
    QRgb palette(int index) { return topLeft(editor.session().palette().picture(index)); }
    static QRgb startPalette(int index) {
        return topLeft(kvo::pictures::paletteTilePicture(index));
    }
    static QRgb builtIn(int index) { return topLeft(kvo::pictures::defaultTilePicture(index)); }

    // Cell 1 painted with tile `tool`, which leaves `tool` the current tile.
    void paintFirstCellWith(int tool) {
        clickPalette(tool);
        clickCell(1);
    }
    // Another run of the editor in the same program folder.
    std::unique_ptr<kvo::ui::Editor> restart(kvo::ui::ScriptedPrompts& otherPrompts) {
        return std::make_unique<kvo::ui::Editor>(
            otherPrompts, urlOpener, 0, QString::fromStdString(programDir.path().string() + "/"));
    }
};

TEST_F(TilePictureDialogTest, IsLaidOutAsDesigned) {
    EXPECT_EQ(dialog().objectName(), QString("Form2"));
    EXPECT_EQ(dialog().windowTitle(), QString("Alterando as figuras:"));
    EXPECT_EQ(dialog().minimumSize(), QSize(688, 112));
    EXPECT_EQ(dialog().maximumSize(), QSize(688, 112));
    const Qt::WindowFlags flags = dialog().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog().palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        SCOPED_TRACE(i);
        PictureBox& box = preview(i);
        EXPECT_EQ(box.geometry(), QRect(8 + 40 * i, 8, 32, 32));
        EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(box.toolTip(), QString("Clique para alterar a figura..."));
        EXPECT_EQ(box.toolTipDuration(), 5000);
        EXPECT_EQ(box.picture(), kvo::TilePicture(kvo::pictures::defaultTilePicture(i)));
    }
    EXPECT_EQ(preview(16).objectName(), QString("fg"));
    auto& label = in<QLabel>(dialog(), "Label1");
    EXPECT_EQ(label.pos(), QPoint(8, 48));
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
    EXPECT_EQ(label.text(), QString("Clique nas imagens para altera-las..."));

    const struct {
        const char* name;
        QRect geometry;
        const char* caption;
    } buttons[] = {{"BitBtn1", {8, 80, 75, 25}, "Sair"},
                   {"BitBtn2", {88, 80, 217, 25}, "Usar as figuras padrão do editor"},
                   {"BitBtn3", {312, 80, 89, 25}, "Aplicar"}};
    QList<QWidget*> tabbable;
    for (QWidget* w = dialog().nextInFocusChain(); w != &dialog(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) tabbable << w;
    ASSERT_EQ(tabbable.size(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(buttons[k].name);
        QPushButton& b = button(buttons[k].name);
        EXPECT_EQ(tabbable[k], &b);
        EXPECT_EQ(b.geometry(), buttons[k].geometry);
        EXPECT_EQ(b.text(), QString::fromUtf8(buttons[k].caption));
        EXPECT_FALSE(b.icon().isNull());
        EXPECT_EQ(b.iconSize(), QSize(16, 16));
    }

    const struct {
        const char* name;
        const char* caption;
    } commands[] = {{"Button1", "Sair"},
                    {"Button2", "Aplicar"},
                    {"Button3", "Usar figuras padrão do editor"},
                    {"refmenumru", "refresh menu MRU"},
                    {"mruini", "MRU > INI"}};
    for (const auto& c : commands) {
        auto& action = in<QAction>(dialog(), c.name);
        EXPECT_EQ(action.text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_FALSE(action.isVisible()) << c.name;
    }
}

TEST_F(TilePictureDialogTest, APickChangesOnlyThePreviewAndFailedPicksChangeNothing) {
    const std::string red = writePicture("red.bmp", qRgb(200, 0, 0));
    const std::string damaged = writeDamaged("damaged.bmp");
    const std::string png = files.write("tile.png", "\x89PNG\r\n\x1a\n");
    pick(3, red);
    EXPECT_EQ(topLeft(preview(3).picture()), qRgb(200, 0, 0));
    EXPECT_EQ(dialog().pendingFigures()[3], red);
    EXPECT_EQ(palette(3), startPalette(3));

    pick(3, std::nullopt);              // cancelled
    pick(3, files.file("missing.bmp")); // names no file
    pick(3, files.path().string());     // a folder
    pick(3, damaged);
    pick(3, png);
    EXPECT_EQ(prompts.texts(Kind::Message), QStringList(3, kNothingChosen));
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList({"Bitmap image is not valid.", "PNG image is not valid."}));
    EXPECT_EQ(topLeft(preview(3).picture()), qRgb(200, 0, 0));
    kvo::TilePicturePaths expected{};
    expected[3] = red;
    EXPECT_EQ(dialog().pendingFigures(), expected);
    EXPECT_EQ(palette(3), startPalette(3));
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));

    // One open-picture dialog for every preview, opening in the program's folder.
    const kvo::ui::FileDialog& openp = prompts.shown().front().dialog;
    EXPECT_EQ(openp.mode, kvo::ui::FileDialog::Mode::OpenPicture);
    EXPECT_TRUE(openp.filter.startsWith("Imagens Bitmaps (*.bmp)|*.bmp|"))
        << openp.filter.toStdString();
    EXPECT_EQ(openp.initialDir, QString::fromStdString(programDir.path().string() + "/"));
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png", "*.ico", "*.emf", "*.wmf"})
        EXPECT_TRUE(openp.filter.contains(pattern)) << pattern;
}

TEST_F(TilePictureDialogTest, ApplyStoresTheLaterOfTwoPicksAndRedrawsButKeepsTheToolPicture) {
    const std::string first = writePicture("first.bmp", qRgb(10, 20, 30));
    const std::string second = writePicture("second.bmp", qRgb(40, 50, 60));
    paintFirstCellWith(2);
    dialog().show();
    pick(2, first);
    pick(2, second);
    button("BitBtn3").click();

    kvo::TilePicturePaths stored{};
    stored[2] = second;
    EXPECT_EQ(settingsText(), picturesSection(stored));
    EXPECT_EQ(palette(2), qRgb(40, 50, 60));
    EXPECT_EQ(topLeft(cellPicture(1)), qRgb(40, 50, 60));
    EXPECT_EQ(topLeft(picture("featual").picture()), startPalette(2));
    EXPECT_EQ(topLeft(preview(2).picture()), qRgb(40, 50, 60));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(prompts.shown().size(), 2u); // the two dialogs, no box
}

TEST_F(TilePictureDialogTest, SairKeepsThePicksForALaterAplicarFromTheMenu) {
    const std::string green = writePicture("green.bmp", qRgb(0, 150, 0));
    const auto openFromMenu = [&](std::function<void(QWidget*)> act) {
        bool appeared = false;
        whenModalAppears([&](QWidget* modal) {
            appeared = true;
            EXPECT_EQ(modal, &dialog());
            act(modal);
        });
        child<QAction>("rocarPalheta1").trigger(); // returns when the dialog closes
        EXPECT_TRUE(appeared);
        EXPECT_FALSE(dialog().isVisible());
    };
    openFromMenu([&](QWidget* modal) {
        pick(5, green);
        QTest::keyClick(modal, Qt::Key_Escape); // only the buttons close the dialog
        EXPECT_TRUE(dialog().isVisible());
        button("BitBtn1").click();
    });
    EXPECT_EQ(palette(5), startPalette(5));
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));

    openFromMenu([&](QWidget*) {
        EXPECT_EQ(topLeft(preview(5).picture()), qRgb(0, 150, 0));
        button("BitBtn3").click();
    });
    EXPECT_EQ(palette(5), qRgb(0, 150, 0));
    EXPECT_EQ(key("5"), green);
    EXPECT_EQ(key("0"), "");
}

TEST_F(TilePictureDialogTest, ACloseRequestOfTheWindowSystemLeavesItOpenAndSairStillCloses) {
    bool appeared = false;
    whenModalAppears([&](QWidget* modal) {
        appeared = true;
        QCloseEvent request; // what a window manager's close box sends
        QCoreApplication::sendEvent(modal->windowHandle(), &request);
        EXPECT_FALSE(request.isAccepted());
        EXPECT_TRUE(dialog().isVisible());
        button("BitBtn1").click();
    });
    child<QAction>("rocarPalheta1").trigger(); // returns when the dialog closes
    EXPECT_TRUE(appeared);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(TilePictureDialogTest, DefaultsResetEverythingButThePendingPicksWhichAplicarRestores) {
    const std::string one = writePicture("one.bmp", qRgb(1, 1, 1));
    const std::string two = writePicture("two.bmp", qRgb(2, 2, 2));
    paintFirstCellWith(1);
    pick(1, one);
    pick(2, two);
    button("BitBtn3").click();
    clickPalette(5);
    dialog().show();
    button("BitBtn2").click();

    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        EXPECT_EQ(editor.session().palette().picture(i),
                  kvo::TilePicture(kvo::pictures::defaultTilePicture(i)))
            << i;
        EXPECT_EQ(preview(i).picture(), kvo::TilePicture(kvo::pictures::defaultTilePicture(i)))
            << i;
    }
    EXPECT_EQ(topLeft(picture("featual").picture()), builtIn(0)); // tile 5 is still the tool
    EXPECT_EQ(cellPicture(1), kvo::TilePicture(kvo::pictures::defaultTilePicture(1)));
    EXPECT_EQ(settingsText(), picturesSection({}));
    EXPECT_TRUE(dialog().isVisible());

    button("BitBtn3").click();
    kvo::TilePicturePaths stored{};
    stored[1] = one;
    stored[2] = two;
    EXPECT_EQ(settingsText(), picturesSection(stored));
    EXPECT_EQ(palette(1), qRgb(1, 1, 1));
    EXPECT_EQ(palette(2), qRgb(2, 2, 2));
    EXPECT_EQ(preview(1).picture(), kvo::TilePicture(kvo::pictures::defaultTilePicture(1)));
}

// A PNG picture keeps its own transparency: a transparent pixel shows what is behind it, and
// its bottom-left colour is no key.
TEST_F(TilePictureDialogTest, APngPictureIsAppliedWithItsOwnTransparency) {
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 200));
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const std::string png = files.file("tile.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(png), "PNG"));
    pick(7, png);
    button("BitBtn3").click();
    EXPECT_TRUE(prompts.texts(Kind::Error).isEmpty());
    const QImage& shown = editor.session().palette().picture(7).cell();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(0, 31), qRgb(0, 0, 200));
    EXPECT_EQ(key("7"), png);
}

TEST_F(TilePictureDialogTest, PickedFilesGoneAtAplicarAreStoredReportedInOrderAndSkippedAtStart) {
    const std::string nine = writePicture("nine.bmp", qRgb(9, 9, 9));
    const std::string twelve = writePicture("twelve.bmp", qRgb(12, 12, 12));
    pick(12, twelve);
    pick(9, nine);
    std::filesystem::remove(nine);
    std::filesystem::remove(twelve);
    button("BitBtn3").click();
    EXPECT_EQ(prompts.texts(Kind::Message), QStringList({notFound(nine), notFound(twelve)}));
    EXPECT_EQ(key("9"), nine);
    EXPECT_EQ(key("12"), twelve);
    EXPECT_EQ(palette(9), startPalette(9));
    EXPECT_EQ(palette(12), startPalette(12));

    kvo::ui::ScriptedPrompts nextRun;
    const auto next = restart(nextRun);
    EXPECT_TRUE(nextRun.shown().empty());
    EXPECT_EQ(topLeft(next->session().palette().picture(9)), startPalette(9));
    EXPECT_EQ(key("9"), nine);
}

TEST_F(TilePictureDialogTest, LetteredKindsAreStoredUnderTheirIndexAndComeBackAtTheNextStart) {
    kvo::TilePicturePaths stored{};
    for (int i : {0, 10, 11, 12, 13, 14, 15, 16}) {
        stored[i] = writePicture("tile" + std::to_string(i) + ".bmp", qRgb(i, 100, 200));
        pick(i, stored[i]);
    }
    button("BitBtn3").click();
    EXPECT_EQ(settingsText(), picturesSection(stored));
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G"})
        EXPECT_EQ(key(letter), "");

    kvo::ui::ScriptedPrompts nextRun;
    const auto next = restart(nextRun);
    EXPECT_TRUE(nextRun.shown().empty());
    kvo::ui::MainWindow& window = next->mainWindow();
    for (int i : {0, 10, 16}) {
        const kvo::TilePicture& preview =
            in<PictureBox>(next->tilePictureDialog(), previewName(i)).picture();
        EXPECT_EQ(topLeft(next->session().palette().picture(i)), qRgb(i, 100, 200)) << i;
        EXPECT_EQ(topLeft(preview), qRgb(i, 100, 200));
        // Each stored picture is decoded once: the preview and the palette hold copies of it.
        EXPECT_TRUE(next->session().palette().picture(i).isCopyOf(preview)) << i;
    }
    EXPECT_EQ(topLeft(in<PictureBox>(window, "featual").picture()), qRgb(0, 100, 200));
    EXPECT_EQ(topLeft(*in<kvo::ui::MapView>(window, "grid").cellPicture(500)), qRgb(0, 100, 200));
    EXPECT_EQ(next->tilePictureDialog().pendingFigures(), kvo::TilePicturePaths{});
}

TEST_F(TilePictureDialogTest, StartUpStopsAtAPictureThatFailsAndTheEditorStillStarts) {
    const std::string zero = writePicture("zero.bmp", qRgb(0, 0, 100));
    const std::string six = writePicture("six.bmp", qRgb(6, 6, 6));
    const std::string map = files.write("map.txt", std::string(510, '0'));
    const struct {
        std::string failing;
        QString error;
    } cases[] = {{writeDamaged("four.bmp"), "Bitmap image is not valid."},
                 {files.write("four.png", "png"), "PNG image is not valid."},
                 {files.write("four.gif", "GIF89a"), "Unknown picture file extension (.gif)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        const std::string config = "[FIGURAS]\r\n0=" + zero + "\r\n4=" + c.failing +
                                   "\r\n6=" + six + "\r\n[RECENTES]\r\n0=" + map + "\r\n";
        programDir.write("config", config);
        kvo::ui::ScriptedPrompts nextRun;
        const auto next = restart(nextRun);
        EXPECT_EQ(nextRun.texts(Kind::Error), QStringList{c.error});
        kvo::ui::MainWindow& window = next->mainWindow();
        EXPECT_EQ(topLeft(next->session().palette().picture(0)), qRgb(0, 0, 100));
        EXPECT_EQ(topLeft(in<PictureBox>(next->tilePictureDialog(), "f0").picture()),
                  qRgb(0, 0, 100));
        EXPECT_EQ(topLeft(next->session().palette().picture(4)), startPalette(4));
        EXPECT_EQ(topLeft(next->session().palette().picture(6)), startPalette(6));
        EXPECT_EQ(topLeft(in<PictureBox>(next->tilePictureDialog(), "f6").picture()), builtIn(6));
        // Neither the tool picture, nor the redraw, nor the recent files list came.
        EXPECT_EQ(topLeft(in<PictureBox>(window, "featual").picture()), startPalette(0));
        EXPECT_EQ(in<kvo::ui::MapView>(window, "grid").cellPicture(1), nullptr);
        EXPECT_FALSE(in<QAction>(window, "REC0").isVisible());
        EXPECT_EQ(readBytes(settingsPath()), config);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
}

TEST_F(TilePictureDialogTest, AplicarStopsAtAFailingPictureOrAFailingWrite) {
    const std::string one = writePicture("one.bmp", qRgb(1, 1, 1));
    const std::string three = writePicture("three.bmp", qRgb(3, 3, 3));
    const std::string five = writePicture("five.bmp", qRgb(5, 5, 5));
    paintFirstCellWith(1);
    dialog().show();
    pick(1, one);
    pick(3, three);
    pick(5, five);
    files.write("three.bmp", "BM damaged since");
    button("BitBtn3").click();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Bitmap image is not valid."});
    EXPECT_EQ(key("5"), five);
    EXPECT_EQ(palette(1), qRgb(1, 1, 1));
    EXPECT_EQ(palette(3), startPalette(3));
    EXPECT_EQ(palette(5), startPalette(5));
    EXPECT_EQ(topLeft(cellPicture(1)), startPalette(1)); // not redrawn
    EXPECT_TRUE(dialog().isVisible());

    // A settings file that cannot be written: apply loads nothing; defaults resets the pictures
    // but does not redraw.
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());
    writePicture("three.bmp", qRgb(3, 3, 3));
    button("BitBtn3").click();
    EXPECT_EQ(palette(3), startPalette(3));
    button("BitBtn2").click();
    const QString unable = QString::fromStdString("Unable to write to " + settingsPath() + ".");
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList({"Bitmap image is not valid.", unable, unable}));
    EXPECT_EQ(editor.session().palette().picture(1),
              kvo::TilePicture(kvo::pictures::defaultTilePicture(1)));
    EXPECT_EQ(preview(1).picture(), kvo::TilePicture(kvo::pictures::defaultTilePicture(1)));
    EXPECT_EQ(topLeft(cellPicture(1)), startPalette(1));
    EXPECT_TRUE(dialog().isVisible());
}

TEST(OpenPictureDialog, PreviewsTheSelectedPictureWithItsSize) {
    TempFolder folder;
    QImage picture(3, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString bmp = QString::fromStdString(folder.file("small.bmp"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    folder.write("small.png", "png");
    kvo::ui::FileDialog openp{kvo::ui::FileDialog::Mode::OpenPicture,
                              "Imagens Bitmaps (*.bmp)|*.bmp|Imagens PNG (*.png)|*.png",
                              {},
                              QString::fromStdString(folder.path().string()),
                              {}};
    QStringList sizes;
    whenModalAppears([&](QWidget* modal) {
        auto* size = modal->findChild<QLabel*>("previewSize");
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(size, nullptr);
        ASSERT_NE(name, nullptr);
        // The dialog's list follows the name field on its own time, so each step waits for
        // the pane to settle.
        const struct {
            const char* typed;
            const char* shown;
        } steps[] = {{"small.png", "sem visualização"},
                     {"small.bmp", "3 x 5"},
                     {"missing.bmp", "sem visualização"},
                     {"small.bmp", "3 x 5"}};
        for (const auto& step : steps) {
            name->setText(step.typed);
            if (!QTest::qWaitFor([&] { return size->text() == step.shown; }, 2000))
                sizes << step.typed + (": " + size->text());
        }
        // Accepting directly: a Return could meet the name completer's popup, which under load
        // may still offer the earlier "small.png".
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QStringLiteral("small.bmp"));
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
    kvo::ui::QtPrompts prompts;
    ASSERT_TRUE(prompts.runFileDialog(openp));
    EXPECT_EQ(openp.fileName, bmp);
    EXPECT_EQ(sizes, QStringList()); // the steps whose pane showed something else
}

} // namespace
