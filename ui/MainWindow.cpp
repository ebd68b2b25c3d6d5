#include "MainWindow.h"

#include "Application.h"
#include "EditorSession.h"
#include "MapView.h"
#include "PictureBox.h"
#include "SplashWindow.h"
#include "WidgetStyle.h"
#include "commands/UnsavedChangesGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace kvo::ui {
namespace {

const QSize kOuterSize(788, 590);
const QSize kMinimumOuterSize(788, 555);
const QColor kHintColour(192, 192, 192);
constexpr int kHelpFromRight = 72;
constexpr int kHelpFromBottom = 120;

} // namespace

MainWindow::MainWindow(EditorSession& session) : session_(session) {
    setObjectName(QStringLiteral("Form1"));
    setFont(designFont());
    controls_ = buildMainControls(this);
    menu_ = buildMainMenu(menuBar());
    setCentralWidget(controls_.clientArea);
    openDialog_ = {FileDialog::Mode::Open,
                   QStringLiteral("Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"),
                   {}, QStringLiteral("C:\\"), {}};
    saveDialog_ = {FileDialog::Mode::Save,
                   QStringLiteral("Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"),
                   QStringLiteral("txt"), QStringLiteral("C:\\"), {}};
    session_.commands().addActions(CommandOwner::MainWindow, *this);
    connectHandlers();
}

void MainWindow::connectHandlers() {
    CommandGuard& guard = session_.guard();
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        connectGuarded(guard, controls_.palette[i], &PictureBox::clicked, this,
                       [this, i] { selectTool(i); });
    connectGuarded(guard, controls_.mapView, &MapView::cellClicked, this,
                   [this](int cell) { paintCell(cell); });
    connect(controls_.clientArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::keepPinnedControls);
    connectGuarded(guard, menu_.saveAs, &QAction::triggered, this,
                   [this] { session_.commands().run(Command::SaveMapAs); });
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::create(int splashWaitMs) {
    showSplash(splashWaitMs);
    setWindowTitle(QLatin1String("KVO - Map Editor ") + QLatin1String(kVersionText) +
                   QLatin1String("     Editor de mapas 2D"));
    openDialog_.initialDir = session_.programDir();
    saveDialog_.initialDir = session_.programDir();
    session_.grid().resetMap();
    fillBackground(controls_.endBlock, controls_.surface->palette().color(QPalette::Window));
    showToolTexts(0);
    setCurrentToolPicture(controls_.palette[0]->picture());
    session_.grid().selectTool(0);
    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, kHintColour);
    QToolTip::setPalette(hintPalette);
    controls_.helpPicture->setToolTipDuration(kHintHidePauseMs);
    controls_.helpPicture->setToolTip(screenText(
        QString::fromUtf8("Use a barra de rolagem para\rmostrar a próxima parte do mapa...")));
    toolImages_ = controls_.palette;
}

void MainWindow::showToolTexts(int index) {
    const kvo::TileKind& kind = kvo::tileKind(index);
    const char* texts[] = {kind.toolText, kind.solidityText, kind.functionText, kind.valueText};
    for (std::size_t k = 0; k < controls_.toolTexts.size(); ++k) {
        controls_.toolTexts[k]->setText(QString::fromUtf8(texts[k]));
        controls_.toolTexts[k]->adjustSize();
    }
}

void MainWindow::selectTool(int index) {
    session_.grid().selectTool(index);
    showToolTexts(index);
    setCurrentToolPicture(controls_.palette[index]->picture());
}

void MainWindow::paintCell(int cell) {
    controls_.mapView->setCellPicture(cell, palettePicture(session_.grid().currentTool()));
    session_.grid().paintCell(cell);
}

void MainWindow::redrawMap() {
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell)
        controls_.mapView->setCellPicture(cell,
                                          palettePicture(session_.grid().cellCodes()[cell]));
}

const kvo::TilePicture& MainWindow::palettePicture(int index) const {
    return toolImages_.at(index)->picture();
}

void MainWindow::setPalettePicture(int index, const kvo::TilePicture& picture) {
    controls_.palette.at(index)->setPicture(picture);
}

const kvo::TilePicture& MainWindow::defaultPicture(int index) const {
    return controls_.defaultPictures.at(index)->picture();
}

void MainWindow::setCurrentToolPicture(const kvo::TilePicture& picture) {
    controls_.currentTool->setPicture(picture);
}

// Keeps the palette panel 5 px from the visible left edge and the help picture near the
// bottom-right corner; runs on scroll, resize and show, so the idle editor never wakes up.
void MainWindow::keepPinnedControls() {
    const int scrolled = controls_.clientArea->horizontalScrollBar()->value();
    controls_.palettePanel->move(scrolled + kPanelInset, controls_.palettePanel->y());
    const QSize outer = frameGeometry().size();
    controls_.helpPicture->move(outer.width() - kHelpFromRight, outer.height() - kHelpFromBottom);
}

// The designed sizes are outer sizes; the frame is known only once the window exists.
void MainWindow::applyDesignedOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    setMinimumSize(kMinimumOuterSize - frame);
    resize(kOuterSize - frame);
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() -
             QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        applyDesignedOuterSize();
    }
    keepPinnedControls();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepPinnedControls();
}

// The close request of "Sair", the close box and the system. With unsaved changes it asks
// first and, on Yes, stores the recent files list; No, a box closed without an answer or an
// error while storing keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    session_.guard().run([&] {
        if (session_.grid().mapModified()) {
            if (!mayDiscardChanges(session_, DiscardAction::CloseProgram)) return;
            session_.commands().run(Command::StoreRecentFiles);
        }
        mayClose = true;
    });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

} // namespace kvo::ui
