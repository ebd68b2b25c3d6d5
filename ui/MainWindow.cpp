#include "MainWindow.h"

#include "Application.h"
#include "ClientArea.h"
#include "EditorSession.h"
#include "FilePaths.h"
#include "MainMenu.h"
#include "MapView.h"
#include "PictureBox.h"
#include "StatusRowView.h"
#include "ToolStrip.h"
#include "WidgetStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <string_view>

namespace kvo::ui {
namespace {

const QColor kHintColour(192, 192, 192);
constexpr int kHelpFromRight = 72;
constexpr int kHelpFromBottom = 120;

// Writes the decimal digits of `number` at `out`; returns where they end.
char16_t* writeNumber(char16_t* out, int number) {
    char16_t* start = out;
    do {
        *out++ = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    std::reverse(start, out);
    return out;
}

char16_t* writeText(char16_t* out, std::u16string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// "Linha r, coluna c, célula n", on a level of several maps "Mapa m, linha r, …" with the cell
// counted inside its map, written into a buffer and made a string once: the line changes with
// every cell the pointer crosses.
QString cellPositionText(const kvo::MapSize& size, int cell) {
    const kvo::MapSize::CellOfMap place = size.cellOfMap(cell);
    std::array<char16_t, 64> line;
    char16_t* end = line.data();
    if (size.columns() > kvo::MapSize::kMapColumns) {
        end = writeText(end, u"Mapa ");
        end = writeNumber(end, place.map);
        end = writeText(end, u", linha ");
    } else {
        end = writeText(end, u"Linha ");
    }
    end = writeNumber(end, place.row);
    end = writeText(end, u", coluna ");
    end = writeNumber(end, place.column);
    end = writeText(end, u", célula ");
    end = writeNumber(end, place.cell);
    return QStringView(line.data(), end - line.data()).toString();
}

} // namespace

MainWindow::MainWindow(EditorSession& session)
    : session_(session), size_(*this, [this] { keepPinnedControls(); }) {
    setObjectName(QStringLiteral("Form1"));
    setFont(designFont());
    controls_ = buildMainControls(this, session_.palette().palette());
    viewport_ = new MapViewport(controls_, session_.guard(), this);
    addActions(session_.commands().makeActions(CommandOwner::MainWindow, *this));
    buildMainMenu(menuBar(), session_.commands());
    buildToolStrip(controls_.palettePanel, session_.tools(), session_.commands());
    setCentralWidget(controls_.clientArea);
    const QString designedDir = QStringLiteral("C:\\"); // creation sets the program's folder
    const kvo::MapFormats& formats = session_.mapFormats();
    openDialog_ = mapFileDialog(FileDialog::Mode::Open,
                                QString::fromStdString(formats.openFilter()), designedDir);
    saveDialog_ = mapFileDialog(FileDialog::Mode::Save,
                                QString::fromStdString(formats.saveFilter()), designedDir);
    connectInput();
    showSession();
    // The keys that scroll the map reach it wherever the pointer is.
    controls_.clientArea->setFocus();
    size_.applyUnframed();
}

// A palette entry's click and a right click on a cell choose a tile; the map view's pointer
// works the current tool.
void MainWindow::connectInput() {
    CommandGuard& guard = session_.guard();
    MapDocument& document = session_.document();
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        connectGuarded(guard, controls_.palette[i], &PictureBox::clicked, this,
                       [&document, i] { document.selectTile(i); });
    ToolBox& tools = session_.tools();
    MapView* view = controls_.mapView;
    connectGuarded(guard, view, &MapView::pressed, this,
                   [&tools](auto place, auto modifiers) { tools.press(place, modifiers); });
    connectGuarded(guard, view, &MapView::moved, this,
                   [&tools](auto place, bool dragging) { tools.move(place, dragging); });
    connectGuarded(guard, view, &MapView::released, this,
                   [&tools](auto place) { tools.release(place); });
    connectGuarded(guard, view, &MapView::picked, this,
                   [&document](int cell) { document.selectTile(document.tileAt(cell)); });
}

// Each part of the window that shows the session has one observer here.
void MainWindow::showSession() {
    MapDocument& document = session_.document();
    PalettePictures& pictures = session_.palette();
    ToolBox& tools = session_.tools();
    MapView* view = controls_.mapView;
    connect(&document, &MapDocument::cellsChanged, this, &MainWindow::showCells);
    connect(&document, &MapDocument::selectionChanged, view,
            [view, &document] { view->showSelection(document.selection()); });
    view->setOverlay([&tools](OverlayPainter& painter) { tools.drawOverlay(painter); });
    connect(&tools, &ToolBox::overlayChanged, view,
            [view, &tools] { view->showOverlay(tools.overlayArea()); });
    const auto showCursor = [view, &tools] {
        view->setCursor(tools.working().description().cursor);
    };
    showCursor();
    connect(&tools, &ToolBox::workingChanged, view, showCursor);
    connect(view, &MapView::hoveredCellChanged, this, &MainWindow::showCellPosition);
    showStatusRow(*controls_.statusRow, session_.statusRow());
    connect(&document, &MapDocument::currentFileChanged, this, &MainWindow::showCaption);
    connect(&document, &MapDocument::tileChosen, this, [this](int index) {
        showTileTexts(index);
        controls_.selectedEntryFrame->setGeometry(selectedEntryFrameGeometry(index));
    });
    connect(
        &pictures, &PalettePictures::currentTilePictureChanged, controls_.currentTile,
        [this, &pictures] { controls_.currentTile->setPicture(pictures.currentTilePicture()); });
    connect(&pictures, &PalettePictures::pictureChanged, this, [this, &pictures](int index) {
        controls_.palette.at(index)->setPicture(pictures.picture(index));
    });
    connect(viewport_, &MapViewport::moved, this, &MainWindow::keepPinnedControls);
}

void MainWindow::create() {
    showCaption();
    openDialog_.initialDir = session_.filesFolder();
    saveDialog_.initialDir = session_.filesFolder();
    fillBackground(controls_.endBlock, controls_.surface->palette().color(QPalette::Window));
    session_.document().selectTile(0);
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

// The start caption while the map has no file; then the file's path, and which map of how
// many, or the whole level, for a file of several maps.
void MainWindow::showCaption() {
    const CurrentFile& file = session_.document().currentFile();
    if (file.path.empty()) {
        setWindowTitle(QLatin1String("KVO - Map Editor ") + QLatin1String(kVersionText) +
                       QLatin1String("     Editor de mapas 2D"));
        return;
    }
    QString caption = QString::fromUtf8("Map Editor   Arquivo atual: ") + shownPath(file.path);
    if (file.joinedMap && file.joinedMap->wholeLevel())
        caption += QString::fromUtf8(" (nível inteiro, %1 mapas)").arg(file.joinedMap->maps);
    else if (file.joinedMap)
        caption +=
            QStringLiteral(" (mapa %1 de %2)").arg(file.joinedMap->map).arg(file.joinedMap->maps);
    setWindowTitle(caption);
}

void MainWindow::showTileTexts(int index) {
    const kvo::TileKind& kind = kvo::tileKind(index);
    const char* texts[] = {kind.tileText, kind.solidityText, kind.functionText, kind.valueText};
    for (std::size_t k = 0; k < controls_.tileTexts.size(); ++k) {
        controls_.tileTexts[k]->setText(QString::fromUtf8(texts[k]));
        sizeToText(controls_.tileTexts[k]);
    }
}

void MainWindow::showCellPosition(int cell) {
    if (cell == 0) return controls_.cellPosition->clear();
    controls_.cellPosition->setText(cellPositionText(session_.grid().size(), cell));
}

void MainWindow::showCells(const std::vector<int>& cells) {
    controls_.mapView->setCellPictures(cells, session_.grid());
}

void MainWindow::redrawMap() { controls_.mapView->setEveryCellPicture(session_.grid()); }

void MainWindow::openAt(const QRect& outer) {
    size_.openAt(outer);
    size_.applyUnframed();
}

int MainWindow::hoveredCell() const { return controls_.mapView->hoveredCell(); }

const kvo::TilePicture& MainWindow::defaultPicture(int index) const {
    return controls_.defaultPictures.at(index)->picture();
}

// Runs on scroll, resize, show and frame changes, so the idle editor never wakes up.
void MainWindow::keepPinnedControls() {
    const int scrolled = controls_.clientArea->horizontalScrollBar()->value();
    controls_.palettePanel->move(scrolled + kPanelInset, controls_.palettePanel->y());
    const QSize outer = size().grownBy(frameMarginsOf(*this));
    controls_.helpPicture->move(outer.width() - kHelpFromRight, outer.height() - kHelpFromBottom);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    size_.follow();
    keepPinnedControls();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    size_.follow();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    size_.follow();
    keepPinnedControls();
}

// The close request of "Sair", the close box and the system: the window closes only when the
// close query lets it, and an error while asking keeps it open.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    session_.guard().run([&] { mayClose = mayClose_(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

} // namespace kvo::ui
