#include "Unit1.h"

#include "Application.h"
#include "EditorSession.h"
#include "MapView.h"
#include "PictureBox.h"
#include "Unit5.h"

#include "kvo/TileCatalogue.h"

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
constexpr int kHintHidePauseMs = 5000;
const QColor kHintColour(192, 192, 192);
constexpr int kHelpFromRight = 72;
constexpr int kHelpFromBottom = 120;

QFont designFont() {
    QFont font = QApplication::font(); // the default sans stands in for "MS Sans Serif"
    font.setPixelSize(11);
    return font;
}

} // namespace

TForm1::TForm1(EditorSession& session, int splashWaitMs)
    : session_(session), commands_(*this, session.guard) {
    setObjectName(QStringLiteral("Form1"));
    setFont(designFont());
    controls_ = buildMainControls(this);
    menu_ = buildMainMenu(menuBar());
    setCentralWidget(controls_.clientArea);
    Open = {FileDialog::Mode::Open,
            QStringLiteral("Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"), {},
            QStringLiteral("C:\\"), {}};
    Save1 = {FileDialog::Mode::Save,
             QStringLiteral("Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"),
             QStringLiteral("txt"), QStringLiteral("C:\\"), {}};
    addCommands();
    connectHandlers();
    FormCreate(splashWaitMs);
}

void TForm1::addCommands() {
    commands_.add(QStringLiteral("abrir"), QStringLiteral("Abrir"));
    commands_.add(QStringLiteral("saveto"), QStringLiteral("Salvar como"));
    commands_.add(QStringLiteral("atualizarmapa"), QStringLiteral("Atualiza mapa"),
                  [this] { atualizarmapaClick(); });
    commands_.add(QStringLiteral("juntarmapas"), QStringLiteral("Joiner"));
    commands_.add(QStringLiteral("OMRU"), QStringLiteral("ABRIR MRU"));
    commands_.add(QStringLiteral("ordmru"), QStringLiteral("Ordena MRU"));
}

void TForm1::connectHandlers() {
    for (int i = 0; i < kTileCount; ++i)
        connect(controls_.fe[i], &PictureBox::clicked, this,
                [this, i] { commands_.guarded([this, i] { feClick(i); }); });
    connect(controls_.grid, &MapView::cellClicked, this,
            [this](int cell) { commands_.guarded([this, cell] { Image1Click(cell); }); });
    connect(controls_.clientArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TForm1::keepPinnedControls);
    connect(menu_.Salvarcomo1, &QAction::triggered, this,
            [this] { commands_.click(QStringLiteral("saveto")); });
    connect(menu_.Sair1, &QAction::triggered, this, &QWidget::close);
}

void TForm1::FormCreate(int splashWaitMs) {
    showSplash(splashWaitMs);
    setWindowTitle(QLatin1String("KVO - Map Editor ") + QLatin1String(kVersionText) +
                   QLatin1String("     Editor de mapas 2D"));
    session_.programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Open.initialDir = session_.programDir;
    Save1.initialDir = session_.programDir;
    session_.grid.resetMap();
    QPalette fimPalette = controls_.Fim->palette();
    fimPalette.setColor(QPalette::Window, controls_.surface->palette().color(QPalette::Window));
    controls_.Fim->setPalette(fimPalette);
    controls_.Fim->setAutoFillBackground(true);
    showToolTexts(0);
    controls_.featual->setPicture(controls_.fe[0]->picture());
    session_.grid.selectTool(0);
    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, kHintColour);
    QToolTip::setPalette(hintPalette);
    controls_.mais->setToolTipDuration(kHintHidePauseMs);
    controls_.mais->setToolTip(
        screenText(QString::fromUtf8("Use a barra de rolagem para\rmostrar a próxima parte do mapa...")));
    toolImages = controls_.fe;
}

void TForm1::showToolTexts(int index) {
    const kvo::TileKind& kind = kvo::tileKind(index);
    const char* texts[] = {kind.toolText, kind.solidityText, kind.functionText, kind.valueText};
    for (int k = 0; k < 4; ++k) {
        controls_.labels[k]->setText(QString::fromUtf8(texts[k]));
        controls_.labels[k]->adjustSize();
    }
}

void TForm1::feClick(int index) {
    session_.grid.selectTool(index);
    showToolTexts(index);
    controls_.featual->setPicture(controls_.fe[index]->picture());
}

void TForm1::Image1Click(int cell) {
    controls_.grid->setCellPicture(cell, palettePicture(session_.grid.currentTool()));
    session_.grid.paintCell(cell);
}

void TForm1::atualizarmapaClick() {
    for (int cell = 1; cell <= kvo::MapGrid::kCells; ++cell)
        controls_.grid->setCellPicture(cell, palettePicture(session_.grid.cellCodes()[cell]));
}

const kvo::TilePicture& TForm1::palettePicture(int index) const {
    return toolImages.at(index)->picture();
}

void TForm1::setCurrentToolPicture(const kvo::TilePicture& picture) {
    controls_.featual->setPicture(picture);
}

// Keeps the palette panel 5 px from the visible left edge and the help picture near the
// bottom-right corner; runs on scroll, resize and show, so the idle editor never wakes up.
void TForm1::keepPinnedControls() {
    const int scrolled = controls_.clientArea->horizontalScrollBar()->value();
    controls_.Panel1->move(scrolled + kPanelInset, controls_.Panel1->y());
    const QSize outer = frameGeometry().size();
    controls_.mais->move(outer.width() - kHelpFromRight, outer.height() - kHelpFromBottom);
}

// The designed sizes are outer sizes; the frame is known only once the window exists.
void TForm1::applyDesignedOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    setMinimumSize(kMinimumOuterSize - frame);
    resize(kOuterSize - frame);
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - QPoint(kOuterSize.width() / 2,
                                                          kOuterSize.height() / 2));
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        applyDesignedOuterSize();
    }
    keepPinnedControls();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepPinnedControls();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

} // namespace kvo::ui
