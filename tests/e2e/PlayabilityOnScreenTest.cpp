// "Verificar jogabilidade" on the real program under a window manager: Ctrl+J draws the run
// over the map and says in the status row that the map can be played; a gap one column too
// wide dragged into the ground with the pencil ends the run there, and the row says where and
// why; Ctrl+Z makes the map playable again, and the row and the overlay say so at once.

#include "OnScreenFixture.h"
#include "TempFolder.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <X11/keysym.h>

#include <memory>

namespace {

using namespace onscreen;
using kvo::xdriver::cellCentre;

const QRgb kPathYellow = qRgb(255, 214, 0);

// A map of ground along the bottom row, ten rows of 50 tiles each ended by '*'.
std::string groundMap() {
    std::string text;
    for (int row = 1; row <= 10; ++row)
        text += std::string(50, row == 10 ? '1' : '0') + '*';
    return text;
}

// The ink of `shot`: the smallest part holding every pixel darker than its lightest one by
// more than a trace, cut out; none for a shot without text.
QImage ink(const QImage& shot) {
    int lightest = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < lightest - 40) box |= QRect(x, y, 1, 1);
    return box.isEmpty() ? QImage() : shot.copy(box);
}

// Whether two pictures of text show the same text: as large, and every pixel alike but for a
// shade of the glyphs' blended edges. Drawn by the same library in the same font, they match.
bool sameText(const QImage& a, const QImage& b) {
    if (a.isNull() || a.size() != b.size()) return false;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return differing == 0;
}

class PlayabilityOnScreenTest : public OnScreenTest {
protected:
    // The test draws the texts the status row should show in the editor's font, as the editor
    // draws them, on the same display.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "e2e_playability_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OnScreenTest::SetUp());
        const std::string path = folder.write("level.txt", groundMap());
        ASSERT_NO_FATAL_FAILURE(
            startEditor(QStringLiteral(KVO_EDITOR_PATH), {QString::fromStdString(path)}));
        window = waitForOuterSize(kOuterSize, QStringLiteral("Map Editor   Arquivo atual: ") +
                                                  QString::fromStdString(path));
        ASSERT_TRUE(window && window->outer.size() == kOuterSize) << "no main window";
        const auto origin = waitForMap(*window);
        ASSERT_TRUE(origin) << "no map on the screen";
        map = *origin;
        ASSERT_TRUE(eventually([&] { return x.hasFocus(*window); })) << "the editor has no focus";
    }

    QImage statusRow() { return x.grab(kvo::xdriver::statusRowArea().translated(map)); }
    // `text` as the status row draws it, on the row's background.
    QImage drawnText(const QString& text) {
        const QImage row = statusRow();
        QImage picture(row.size(), QImage::Format_RGB32);
        picture.fill(row.pixel(row.width() - 1, 0)); // the row's right end holds no text
        QPainter painter(&picture);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.end();
        return ink(picture);
    }
    // Waits until the status row shows `text`; says what it showed last when it does not.
    ::testing::AssertionResult statusShows(const char* utf8) {
        const QImage expected = drawnText(QString::fromUtf8(utf8));
        QImage shown;
        if (eventually([&] { return sameText(shown = ink(statusRow()), expected); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the status row does not say \"" << utf8 << "\" (it shows " << shown.width()
               << " x " << shown.height() << " px of text, the text " << expected.width() << " x "
               << expected.height() << ")";
    }
    // The button pressed on `cell`, waited for until the cell has changed on screen: under a
    // window manager a press is held back until the manager has seen it, and a pointer moved
    // on before that would take the press along.
    void pressOn(int cell) {
        const QRect middle(map + cellCentre(cell) - QPoint(4, 4), QSize(8, 8));
        const QImage before = x.grab(middle);
        x.pressButton(map + cellCentre(cell));
        ASSERT_TRUE(eventually([&] { return x.grab(middle) != before; }))
            << "the press on cell " << cell << " showed nothing";
    }
    // Whether the middle of `cell` shows the run's line.
    bool pathCrosses(int cell) {
        const QImage shot = x.grab(QRect(map + cellCentre(cell) - QPoint(1, 1), QSize(3, 3)));
        return shot.pixel(1, 1) == kPathYellow;
    }

    static inline std::unique_ptr<QGuiApplication> application;
    TempFolder folder;
    std::optional<ScreenWindow> window;
    QPoint map;
};

TEST_F(PlayabilityOnScreenTest, AGapTooWideEndsTheRunAndUndoMakesTheMapPlayableAgain) {
    x.pressKeys({XK_Control_L, XK_j});
    EXPECT_TRUE(statusShows("Jogável: sim, sem bônus"));
    EXPECT_TRUE(eventually([&] { return pathCrosses(424); })) << "no run drawn along row 9";

    // Tile 0, the current tile since start-up, dragged with the pencil along the ground from
    // column 21 to 25: a gap of five columns, one more than a jump clears.
    ASSERT_NO_FATAL_FAILURE(pressOn(471));
    for (int cell = 472; cell <= 475; ++cell)
        x.movePointer(map + cellCentre(cell));
    x.releaseButton();
    // Left of the verdict the row says that the map holds changes not saved.
    EXPECT_TRUE(
        statusShows("Alterado   Jogável: não: a corrida termina na coluna 20 (vão de 5 colunas)"));
    EXPECT_TRUE(eventually([&] { return !pathCrosses(424); })) << "the run still crosses the gap";

    x.pressKeys({XK_Control_L, XK_z});
    EXPECT_TRUE(statusShows("Jogável: sim, sem bônus"));
    EXPECT_TRUE(eventually([&] { return pathCrosses(424); })) << "the run was not drawn again";

    x.pressKeys({XK_Control_L, XK_j});
    EXPECT_TRUE(eventually([&] { return ink(statusRow()).isNull(); }))
        << "the verdict stayed once the check was off";
    EXPECT_TRUE(eventually([&] { return !pathCrosses(424); })) << "the overlay stayed";
}

} // namespace
