// Where the main window's controls are, and how the palette panel and the help picture keep
// their places while the map scrolls and the window changes size.

#include "EditorFixture.h"

#include "AboutBox.h"
#include "JoinerWindow.h"
#include "SplashWindow.h"
#include "TilePictureDialog.h"

#include <QFontInfo>
#include <QFrame>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class LayoutTest : public EditorFixture {
protected:
    void showWindow() {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }
    QScrollBar& scrollBar() { return *child<QScrollArea>("clientArea").horizontalScrollBar(); }
    QWidget& viewport() { return *child<QScrollArea>("clientArea").viewport(); }
    // A control's top-left corner in client coordinates: the visible area below the menu.
    QPoint inClient(const QString& name) {
        return child<QWidget>(name).mapTo(&viewport(), QPoint(0, 0));
    }
};

TEST_F(LayoutTest, ControlsStandAtTheirDesignedPlaces) {
    struct Place {
        QString name;
        QRect geometry; // in the parent; an empty size is not checked
    };
    std::vector<Place> places = {{"grid", {0, 0, 1600, 321}},  {"Label6", {1568, 323, 32, 13}},
                                 {"Fim", {1622, 0, 20, 321}},  {"Panel1", {5, 338, 692, 153}},
                                 {"Bevel8", {4, 48, 103, 97}}, {"featual", {24, 56, 64, 65}},
                                 {"Label5", {16, 128, 0, 0}},  {"Label1", {120, 69, 0, 0}},
                                 {"Label2", {120, 85, 0, 0}},  {"Label3", {120, 101, 0, 0}},
                                 {"Label4", {120, 117, 0, 0}}};
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        const QString c(QLatin1Char(kvo::tileCharacter(i)));
        places.push_back({"fe" + c, {8 + 40 * i, 8, 32, 32}});
        places.push_back({"pad" + c, {8 + 32 * i, 400, 32, 32}});
    }
    for (const Place& p : places) {
        SCOPED_TRACE(p.name.toStdString());
        const QRect actual = child<QWidget>(p.name).geometry();
        EXPECT_EQ(actual.topLeft(), p.geometry.topLeft());
        if (!p.geometry.isEmpty()) {
            EXPECT_EQ(actual.size(), p.geometry.size());
        }
    }
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        EXPECT_TRUE(picture(QLatin1String("pad") + QLatin1Char(kvo::tileCharacter(i))).isHidden());
    EXPECT_EQ(child<QWidget>("surface").width(), 1642);
}

TEST_F(LayoutTest, EveryWindowIsSetInLiberationSansAtElevenPixels) {
    QMessageBox box;
    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &mainWindow()},     {"tile picture dialog", &editor.tilePictureDialog()},
        {"joiner", &editor.joinerWindow()}, {"about box", &editor.aboutBox()},
        {"splash", &editor.splashWindow()}, {"message box", &box}};
    for (const auto& [what, window] : windows) {
        SCOPED_TRACE(what);
        const QFontInfo font(window->font());
        EXPECT_EQ(font.family(), QString("Liberation Sans"));
        EXPECT_EQ(font.pixelSize(), 11);
    }
}

// A label holds its text when the space its text needs lies inside the box the layout leaves it.
TEST_F(LayoutTest, EveryLabelHoldsItsTextInItsDesignedBox) {
    const auto needs = [this](const QString& name) {
        const QLabel& label = child<QLabel>(name);
        return QRect(label.pos(), label.sizeHint());
    };
    const auto inside = [this](const QString& name) {
        const QFrame& frame = child<QFrame>(name);
        return frame.contentsRect().translated(frame.pos());
    };
    EXPECT_TRUE(QRect(1568, 323, 32, 13).contains(needs("Label6"))) << "Fim...";
    EXPECT_TRUE(child<QLabel>("Label6").font().bold());
    EXPECT_TRUE(inside("Bevel8").contains(needs("Label5"))) << "Ferramenta atual:";
    // The four texts of every tile, each on its own 16-pixel line inside the palette panel.
    const QRect panel = child<QFrame>("Panel1").contentsRect();
    for (int index = 0; index < kvo::kTileKindCount; ++index) {
        clickPalette(index);
        for (int k = 1; k <= 4; ++k) {
            const QString name = QString("Label%1").arg(k);
            const QRect line(120, 69 + 16 * (k - 1), panel.right() + 1 - 120, 16);
            EXPECT_TRUE(line.intersected(panel).contains(needs(name)))
                << child<QLabel>(name).text().toStdString();
        }
    }
}

// Labels are sized to their texts with one text layout of our own; QLabel's own measure must
// agree, in every window and for the texts of every tile.
TEST_F(LayoutTest, EveryLabelIsTheSizeQtGivesItsText) {
    const auto expectSizedToText = [](const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // Three labels have fixed boxes: the cell position, aligned right, the status row
            // left of it and "Fim...".
            if (label->objectName() == "cellPosition" || label->objectName() == "statusRow" ||
                label->objectName() == "Label6")
                continue;
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
            EXPECT_EQ(label->size(), label->sizeHint());
        }
    };
    expectSizedToText(editor.tilePictureDialog());
    expectSizedToText(editor.joinerWindow());
    for (int index = 0; index < kvo::kTileKindCount; ++index) {
        SCOPED_TRACE(index);
        clickPalette(index);
        expectSizedToText(mainWindow());
    }
}

TEST_F(LayoutTest, OpensAtItsDesignedOuterSizeAndKeepsItsMinimum) {
    showWindow();
    EXPECT_EQ(mainWindow().frameGeometry().size(), QSize(788, 590));
    mainWindow().resize(100, 100);
    EXPECT_EQ(mainWindow().frameGeometry().size(), QSize(788, 555));
}

TEST_F(LayoutTest, PanelAndHelpPictureFollowScrollingAndResizing) {
    showWindow();
    struct Step {
        int scrollTo; // -1: the right end of the map
        QSize size;   // the window's size inside its frame
    };
    const Step steps[] = {{0, {}},           {300, {}},         {-1, {}},
                          {-1, {1000, 700}}, {120, {800, 600}}, {0, {2000, 800}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scrollTo);
        if (s.size.isValid()) mainWindow().resize(s.size);
        scrollBar().setValue(s.scrollTo < 0 ? scrollBar().maximum() : s.scrollTo);
        EXPECT_EQ(inClient("Panel1"), QPoint(5, 338));
        const QSize outer = mainWindow().frameGeometry().size();
        EXPECT_EQ(inClient("mais"), QPoint(outer.width() - 72, outer.height() - 120));
        EXPECT_TRUE(child<QWidget>("mais").isVisible());
    }
    scrollBar().setValue(scrollBar().maximum());
    mainWindow().resize(788, 500);
    EXPECT_EQ(viewport().width() + scrollBar().maximum(), 1642);
}

} // namespace
