#include "MainWindow.h"

#include "Application.h"
#include "ClientArea.h"
#include "EditorSession.h"
#include "MapView.h"
#include "PictureBox.h"
#include "StatusRowView.h"
#include "ToolStrip.h"
#include "WidgetStyle.h"
#include "commands/UnsavedChangesGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStringBuilder>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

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
    controls_ = buildMainControls(this, session_.tilePalette());
    session_.commands().addActions(CommandOwner::MainWindow, *this);
    menu_ = buildMainMenu(menuBar(), session_.commands());
    buildToolStrip(controls_.palettePanel, session_.commands());
    setCentralWidget(controls_.clientArea);
    openDialog_ = {FileDialog::Mode::Open,
                   QString::fromStdString(session_.mapFormats().openFilter()),
                   {},
                   QStringLiteral("C:\\"),
                   {}};
    saveDialog_ = {FileDialog::Mode::Save,
                   QString::fromStdString(session_.mapFormats().saveFilter()),
                   QStringLiteral("txt"),
                   QStringLiteral("C:\\"),
                   {}};
    connectHandlers();
    // The keys that scroll the map reach it wherever the pointer is.
    controls_.clientArea->setFocus();
    applyDesignedOuterSize(QMargins(), true);
}

void MainWindow::connectHandlers() {
    CommandGuard& guard = session_.guard();
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        connectGuarded(guard, controls_.palette[i], &PictureBox::clicked, this,
                       [this, i] { selectTile(i); });
    connectMapEditing();
    connect(controls_.mapView, &MapView::hoveredCellChanged, this, &MainWindow::showCellPosition);
    showStatusRow(*controls_.statusRow, session_.statusRow());
    connect(controls_.clientArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::keepPinnedControls);
    connect(controls_.clientArea->horizontalScrollBar(), &QScrollBar::valueChanged,
            controls_.mapView, &MapView::followPointer);
    connect(controls_.clientArea->rowBar(), &QScrollBar::valueChanged, controls_.mapView,
            [view = controls_.mapView](int value) {
                view->move(0, -value);
                view->followPointer();
            });
    connectGuarded(guard, controls_.clientArea, &ClientArea::zoomTurned, this,
                   [this](int notches, QPoint at) { zoomBy(notches, at); });
    // The whole map keeps fitting the view's width.
    connect(controls_.clientArea, &ClientArea::resized, this, [this] {
        if (zoom_ == ZoomStep::WholeMap &&
            controls_.mapView->cellSide() != cellSideAt(zoom_, mapRoom(), mapColumns()))
            zoomTo(ZoomStep::WholeMap, QPoint());
    });
    connectGuarded(guard, menu_.saveAs, &QAction::triggered, this,
                   [this] { session_.commands().run(Command::SaveMapAs); });
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
}

// The map view's pointer works the current tool, a right click picks the cell's tile as its
// palette entry would, Esc ends what the tool is doing; the view shows what the document and
// the tools say changed.
void MainWindow::connectMapEditing() {
    CommandGuard& guard = session_.guard();
    ToolBox& tools = session_.tools();
    MapDocument& document = session_.document();
    MapView* view = controls_.mapView;
    connectGuarded(guard, view, &MapView::pressed, this,
                   [&tools](auto place, auto modifiers) { tools.press(place, modifiers); });
    connectGuarded(guard, view, &MapView::moved, this,
                   [&tools](auto place, bool dragging) { tools.move(place, dragging); });
    connectGuarded(guard, view, &MapView::released, this,
                   [&tools](auto place) { tools.release(place); });
    connectGuarded(guard, view, &MapView::picked, this,
                   [this, &document](int cell) { selectTile(document.tileAt(cell)); });
    connectGuarded(guard, new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated,
                   this, [&tools] { tools.cancel(); });
    connect(&document, &MapDocument::cellsChanged, this, &MainWindow::showCells);
    connect(&document, &MapDocument::selectionChanged, view,
            [view, &document] { view->showSelection(document.selection()); });
    view->setOverlay([&tools](OverlayPainter& painter) { tools.drawOverlay(painter); });
    connect(&tools, &ToolBox::overlayChanged, view,
            [view, &tools] { view->showOverlay(tools.overlayArea()); });
}

void MainWindow::create() {
    showStartCaption();
    openDialog_.initialDir = session_.programDir();
    saveDialog_.initialDir = session_.programDir();
    fillBackground(controls_.endBlock, controls_.surface->palette().color(QPalette::Window));
    showTileTexts(0);
    setCurrentTilePicture(palettePicture(0));
    session_.document().selectTile(0);
    markSelectedEntry(0);
    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, kHintColour);
    QToolTip::setPalette(hintPalette);
    controls_.helpPicture->setToolTipDuration(kHintHidePauseMs);
    controls_.helpPicture->setToolTip(screenText(
        QString::fromUtf8("Use a barra de rolagem para\rmostrar a próxima parte do mapa...")));
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        const kvo::TileKind& kind = kvo::tileKind(i);
        controls_.palette[i]->setToolTipDuration(kHintHidePauseMs);
        controls_.palette[i]->setToolTip(QString::fromUtf8(kind.tileText) + QLatin1Char('\n') +
                                         QString::fromUtf8(kind.valueText));
    }
}

void MainWindow::showStartCaption() {
    setWindowTitle(QLatin1String("KVO - Map Editor ") + QLatin1String(kVersionText) +
                   QLatin1String("     Editor de mapas 2D"));
}

void MainWindow::showTileTexts(int index) {
    const kvo::TileKind& kind = kvo::tileKind(index);
    const char* texts[] = {kind.tileText, kind.solidityText, kind.functionText, kind.valueText};
    for (std::size_t k = 0; k < controls_.toolTexts.size(); ++k) {
        controls_.toolTexts[k]->setText(QString::fromUtf8(texts[k]));
        sizeToText(controls_.toolTexts[k]);
    }
}

void MainWindow::selectTile(int index) {
    session_.document().selectTile(index);
    showTileTexts(index);
    setCurrentTilePicture(palettePicture(index));
    markSelectedEntry(index);
}

void MainWindow::markSelectedEntry(int index) {
    controls_.selectedEntryFrame->setGeometry(selectedEntryFrameGeometry(index));
}

void MainWindow::showCellPosition(int cell) {
    if (cell == 0) return controls_.cellPosition->clear();
    // Built piece by piece: the line changes with every cell the pointer crosses.
    controls_.cellPosition->setText(
        QStringLiteral("Linha ") % QString::number(session_.grid().size().rowOf(cell)) %
        QStringLiteral(", coluna ") % QString::number(session_.grid().size().columnOf(cell)) %
        QStringLiteral(", célula ") % QString::number(cell));
}

void MainWindow::showCells(const std::vector<int>& cells) {
    controls_.mapView->setCellPictures(cells, session_.grid());
}

void MainWindow::redrawMap() { showCells(session_.grid().size().everyCell()); }

int MainWindow::mapColumns() const { return session_.grid().size().columns(); }

int MainWindow::hoveredCell() const { return controls_.mapView->hoveredCell(); }

void MainWindow::zoomTo(ZoomStep step, std::optional<QPoint> anchor) {
    ClientArea& area = *controls_.clientArea;
    QScrollBar* columns = area.horizontalScrollBar();
    QScrollBar* rows = area.rowBar();
    const QPoint at =
        anchor.value_or(QPoint(area.viewport()->width() / 2, ClientArea::kMapBandHeight / 2));
    const double before = controls_.mapView->cellSide();
    const QPointF onMap((at.x() + columns->value()) / before, (at.y() + rows->value()) / before);
    zoom_ = step;
    const int side = cellSideAt(step, mapRoom(), mapColumns());
    fitControlsToMap(controls_, side);
    area.setMapHeight(controls_.mapView->height(), side);
    columns->setValue(qRound(onMap.x() * side) - at.x());
    rows->setValue(qRound(onMap.y() * side) - at.y());
    keepPinnedControls();
    emit zoomChanged(step);
}

// The width the whole map may take: the view's, but for what the surface holds right of it.
int MainWindow::mapRoom() const {
    return controls_.clientArea->viewport()->width() - kEndBlockGap - kEndBlockWidth;
}

void MainWindow::zoomBy(int steps, std::optional<QPoint> anchor) {
    const int direction = steps > 0 ? 1 : -1;
    for (int k = 0; k != steps; k += direction)
        if (const auto step = nextStep(controls_.mapView->cellSide(), direction))
            zoomTo(*step, anchor);
}

const kvo::TilePicture& MainWindow::palettePicture(int index) const {
    return session_.tilePalette().picture(index);
}

void MainWindow::setPalettePicture(int index, const kvo::TilePicture& picture) {
    session_.tilePalette().setPicture(index, picture);
    controls_.palette.at(index)->setPicture(picture);
}

const kvo::TilePicture& MainWindow::defaultPicture(int index) const {
    return controls_.defaultPictures.at(index)->picture();
}

void MainWindow::setCurrentTilePicture(const kvo::TilePicture& picture) {
    controls_.currentTool->setPicture(picture);
}

// Keeps the palette panel 5 px from the visible left edge and the help picture near the
// bottom-right corner; runs on scroll, resize, show and frame changes, so the idle editor never
// wakes up.
void MainWindow::keepPinnedControls() {
    const int scrolled = controls_.clientArea->horizontalScrollBar()->value();
    controls_.palettePanel->move(scrolled + kPanelInset, controls_.palettePanel->y());
    const QSize outer = size().grownBy(frameMargins());
    controls_.helpPicture->move(outer.width() - kHelpFromRight, outer.height() - kHelpFromBottom);
}

QMargins MainWindow::frameMargins() const {
    const QWindow* shown = windowHandle();
    return shown ? shown->frameMargins() : QMargins();
}

// The designed sizes are outer sizes. Placed before the window exists, the position is the
// frame's: a window manager frames the window there and moves the client by the frame's
// left and top, and only then reports the frame.
void MainWindow::applyDesignedOuterSize(const QMargins& frame, bool sizeAndPlaceToo) {
    sizedForFrame_ = frame;
    setMinimumSize(kMinimumOuterSize.shrunkBy(frame));
    if (sizeAndPlaceToo) {
        resize(kOuterSize.shrunkBy(frame));
        if (const QScreen* shown = screen()) {
            // Centred; on a screen smaller than the window (a small one scaled up) the title
            // bar stays on the screen, where the user can take hold of it.
            const QRect available = shown->availableGeometry();
            move(available.topLeft() +
                 QPoint(std::max(0, (available.width() - kOuterSize.width()) / 2),
                        std::max(0, (available.height() - kOuterSize.height()) / 2)));
        }
    }
    keepPinnedControls();
}

// On every change of the frame the minimum follows it; the designed size and the centred place
// are given again while the window still has the size given last (the user has not resized it).
// A maximised or full-screen window loses its borders; that frame is not the one the designed
// sizes are for, and a minimum grown for it would keep the restored window wider than designed.
void MainWindow::followFrame() {
    const QMargins frame = frameMargins();
    if (frame == sizedForFrame_) return;
    if (maximised(frame)) {
        keepPinnedControls(); // the help picture keeps to the corner of the frame it has now
        return;
    }
    applyDesignedOuterSize(frame, size() == kOuterSize.shrunkBy(sizedForFrame_));
}

// The window manager may report the normal state a moment before the normal frame and size:
// a window that covers its screen at a size it was not given is still a maximised one.
bool MainWindow::maximised(const QMargins& frame) const {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return true;
    const QScreen* shown = screen();
    if (!shown || size() == kOuterSize.shrunkBy(sizedForFrame_)) return false;
    const QSize available = shown->availableGeometry().size();
    const QSize outer = size().grownBy(frame);
    return outer.width() >= available.width() && outer.height() >= available.height();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    followFrame();
    keepPinnedControls();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    followFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    followFrame();
    keepPinnedControls();
}

// The close request of "Sair", the close box and the system. With unsaved changes it asks
// first and, on Yes, stores the recent files list; No, a box closed without an answer or an
// error while storing keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    session_.guard().run([&] {
        if (session_.document().isModified()) {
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
