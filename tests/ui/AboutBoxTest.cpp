// The about box and the on-line help: what the box shows and where, that it is one window shown
// beside the main window any number of times, and the addresses the menu and the site line hand
// to the browser without touching the map.

#include "EditorFixture.h"

#include "AboutBox.h"
#include "WidgetStyle.h"

#include <QAction>
#include <QApplication>
#include <QScreen>

namespace {

const QString kSite = QStringLiteral("https://example.org");
const QString kTutorial = kSite + QStringLiteral("/tutoriais/zivididor/tutorial.htm");

class AboutBoxTest : public EditorFixture {
protected:
    kvo::ui::AboutBox& aboutBox() { return editor.aboutBox(); }
    QLabel& aboutLabel(const QString& name) {
        QLabel* found = aboutBox().findChild<QLabel*>(name);
        if (!found) throw std::runtime_error("no about box control named " + name.toStdString());
        return *found;
    }
    void choose(const char* item) {
        mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }
    void chooseAbout() {
        choose("Sobre1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&aboutBox()));
    }
    QImage look() { return aboutBox().grab().toImage(); }
};

// What the editor holds that help must not change.
struct EditorState {
    std::string chars;
    std::vector<int> codes;
    int tile;
    bool modified;
    QString caption;

    static EditorState of(const kvo::ui::MapDocument& document, const QWidget& window) {
        EditorState s{{}, {}, document.currentTile(), document.isModified(), window.windowTitle()};
        const kvo::MapGrid& grid = document.grid();
        for (int slot = 1; slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots);
             ++slot) {
            s.chars += grid.cellChars()[slot];
            s.codes.push_back(grid.cellCodes()[slot]);
        }
        return s;
    }
    bool operator==(const EditorState&) const = default;
};

TEST_F(AboutBoxTest, SiteLineAndTutorialHandTheirAddressesToTheBrowserOnEveryClick) {
    chooseAbout();
    QTest::mouseClick(&aboutLabel("Label5"), Qt::LeftButton);
    QTest::mouseClick(&aboutLabel("Label5"), Qt::LeftButton);
    QTest::mouseClick(&aboutLabel("Label5"), Qt::RightButton);
    QTest::mouseClick(&aboutLabel("Label6"), Qt::LeftButton);
    choose("Ajudadoprograma1");
    choose("Ajudadoprograma1");
    EXPECT_EQ(urlOpener.opened, QStringList({kSite, kSite, kTutorial, kTutorial}));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(aboutLabel("Label5").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutBoxTest, TutorialChangesNothingInTheEditorWithOrWithoutTheAboutBox) {
    clickPalette(5);
    clickCell(7);
    clickPalette(12);
    for (const bool aboutOpen : {false, true}) {
        SCOPED_TRACE(aboutOpen);
        if (aboutOpen) chooseAbout();
        const EditorState before = EditorState::of(document(), mainWindow());
        const kvo::TilePicture cell = cellPicture(7);
        choose("Ajudadoprograma1");
        EXPECT_TRUE(EditorState::of(document(), mainWindow()) == before);
        EXPECT_EQ(cellPicture(7), cell);
        EXPECT_EQ(aboutBox().isVisible(), aboutOpen);
    }
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().currentTile(), 12);
    EXPECT_EQ(urlOpener.opened, QStringList({kTutorial, kTutorial}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AboutBoxTest, ShownBesideTheMainWindowAsOneWindowThatLooksTheSameEveryTime) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    chooseAbout();
    EXPECT_FALSE(aboutBox().isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainWindow().isEnabled());
    const QImage first = look();
    const QRect place = aboutBox().geometry();

    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    choose("Sobre1"); // again while open: the same window comes to the front
    EXPECT_TRUE(QTest::qWaitForWindowActive(&aboutBox()));

    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(aboutBox().close()); // its close button
        EXPECT_TRUE(aboutBox().isHidden());
        EXPECT_TRUE(mainWindow().isVisible());
        chooseAbout();
        EXPECT_EQ(look(), first);
        EXPECT_EQ(aboutBox().geometry(), place);
    }
    int aboutBoxes = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        aboutBoxes += window->objectName() == QLatin1String("Form4");
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_EQ(&editor.aboutBox(), &aboutBox());
}

TEST_F(AboutBoxTest, FixedWhiteDialogCentredOnTheScreenWithACloseButtonOnly) {
    chooseAbout();
    kvo::ui::AboutBox& box = aboutBox();
    EXPECT_EQ(box.size(), QSize(399, 381));
    EXPECT_EQ(box.minimumSize(), QSize(399, 381));
    EXPECT_EQ(box.maximumSize(), QSize(399, 381));
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    const QPoint offCentre =
        box.frameGeometry().center() - box.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
    const QImage shown = look();
    EXPECT_EQ(shown.pixelColor(200, 120), QColor(Qt::white)); // beside the picture
    EXPECT_EQ(shown.pixelColor(2, 378), QColor(Qt::white));   // beside the site line
}

TEST_F(AboutBoxTest, LabelsFillTheirBandsWithTheirTextsAndFonts) {
    const QColor navy(0, 0, 128), blue(0, 0, 255);
    const QColor windowText = aboutBox().palette().color(QPalette::WindowText);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment atTop = Qt::AlignHCenter | Qt::AlignTop;
    struct Band {
        QString name;
        int top, height;
        QString text;
        int pixels;
        bool bold;
        QColor colour;
        Qt::Alignment alignment;
    };
    const Band bands[] = {
        {"Label1", 0, 33, "Map Editor 1.0", 19, true, navy, centred},
        {"Label2", 33, 32, "Equipe KVO - 2007", 16, true, navy, centred},
        {"Label3", 65, 24, QString::fromUtf8("Terça feira, 20 de fevereiro de 2007 - 11:16"), 13,
         false, navy, centred},
        {"Label4", 89, 24, "", 11, false, windowText, centred},
        {"Label6", 337, 24, "E-mail: contato@example.org", 11, false, windowText, atTop},
        {"Label5", 361, 20, "Site: " + kSite, 11, false, blue, atTop},
    };
    const QString family = kvo::ui::designFont().family();
    for (const Band& b : bands) {
        SCOPED_TRACE(b.name.toStdString());
        const QLabel& label = aboutLabel(b.name);
        EXPECT_EQ(label.geometry(), QRect(0, b.top, 399, b.height));
        EXPECT_EQ(label.text(), b.text);
        EXPECT_EQ(label.font().family(), family);
        EXPECT_EQ(label.font().pixelSize(), b.pixels);
        EXPECT_EQ(label.font().bold(), b.bold);
        EXPECT_FALSE(label.font().underline());
        EXPECT_EQ(label.palette().color(QPalette::WindowText), b.colour);
        EXPECT_EQ(label.alignment(), b.alignment);
        EXPECT_FALSE(label.autoFillBackground());
    }
    EXPECT_EQ(aboutLabel("Image1").geometry(), QRect(0, 113, 399, 224));
}

TEST_F(AboutBoxTest, AboutPictureStandsUnstretchedInTheMiddleOfItsBand) {
    chooseAbout();
    const QImage shown = look();
    const QImage picture = kvo::pictures::aboutPicture();
    ASSERT_EQ(picture.size(), QSize(176, 180));
    const QRect expected((399 - 176) / 2, 113 + (224 - 180) / 2, 176, 180);
    EXPECT_EQ(shown.copy(expected), picture.convertToFormat(shown.format()));
    EXPECT_EQ(shown.pixelColor(expected.left() - 1, expected.center().y()), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(expected.right() + 1, expected.center().y()), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(expected.center().x(), expected.top() - 1), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(expected.center().x(), expected.bottom() + 1), QColor(Qt::white));
}

} // namespace
