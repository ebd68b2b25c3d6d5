#include "MainControls.h"

#include "ClientArea.h"
#include "MapView.h"
#include "PictureBox.h"
#include "WidgetStyle.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/MapScene.h"
#include "kvo/TilePalette.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace kvo::ui {
namespace {

constexpr int kSurfaceHeight = 491; // the bottom edge of the palette panel
// The end label under the map's last column.
constexpr int kEndLabelTop = 323, kEndLabelGap = 2, kEndLabelWidth = 32;
const QRect kPanelBox(kPanelInset, 338, 692, 153);
constexpr int kEntryLeft = 8, kEntryTop = 8, kEntryPitch = 40, kEntrySize = 32;
constexpr int kFrameReach = 3; // the frame's line and its gap to the picture
const QColor kSelectedEntryColour(0, 0, 128);
// Below the tile texts, right-aligned against the panel's right edge, as wide as its longest
// text ("Mapa 10, linha 10, coluna 50, célula 500", 197 px) with a little room to spare.
const QRect kCellPositionBox(484, 134, 200, 14);
// In the same row, from the tile texts' left edge to the cell position.
constexpr int kStatusRowLeft = 120;
const QRect kStatusRowBox(kStatusRowLeft, kCellPositionBox.top(),
                          kCellPositionBox.left() - kStatusRowLeft, kCellPositionBox.height());
const QRect kEndLabelBox(kvo::kMapWidth - kEndLabelWidth, kEndLabelTop, kEndLabelWidth, 13);

QString tileSuffix(int index) { return QString(QLatin1Char(kvo::tileCharacter(index))); }

QFrame* addFrame(QWidget* parent, const char* name, const QRect& geometry, int shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(shape);
    return frame;
}

ClientArea* buildClientArea(QWidget* window, QWidget*& surface) {
    auto* area = new ClientArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    fillBackground(area->viewport(), kvo::kSkyBlue);
    surface = new QWidget;
    surface->setObjectName(QStringLiteral("surface"));
    surface->resize(kvo::kMapWidth + kEndBlockGap + kEndBlockWidth, kSurfaceHeight);
    fillBackground(surface, kvo::kSkyBlue);
    area->setWidget(surface);
    return area;
}

void buildPalettePanel(MainControls& c, const kvo::TilePalette& palette) {
    c.palettePanel = addFrame(c.surface, "Panel1", kPanelBox, QFrame::Panel | QFrame::Raised);
    fillBackground(c.palettePanel, c.palettePanel->palette().color(QPalette::Button));
    // Made before the entries, so they are drawn over it.
    c.selectedEntryFrame = addFrame(c.palettePanel, "selectedEntryFrame",
                                    selectedEntryFrameGeometry(0), QFrame::Box | QFrame::Plain);
    c.selectedEntryFrame->setLineWidth(2);
    QPalette framePalette = c.selectedEntryFrame->palette();
    framePalette.setColor(QPalette::WindowText, kSelectedEntryColour);
    c.selectedEntryFrame->setPalette(framePalette);
    c.selectedEntryFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        c.palette[i] =
            new PictureBox(c.palettePanel, QLatin1String("fe") + tileSuffix(i),
                           QRect(kEntryLeft + kEntryPitch * i, kEntryTop, kEntrySize, kEntrySize));
        c.palette[i]->setCursor(Qt::PointingHandCursor);
        c.palette[i]->setPicture(palette.picture(i));
    }
    c.currentTileFrame =
        addFrame(c.palettePanel, "Bevel8", QRect(4, 48, 103, 97), QFrame::Panel | QFrame::Sunken);
    c.currentTile = new PictureBox(c.palettePanel, QStringLiteral("featual"), QRect(24, 56, 64, 65),
                                   PictureBox::Fit::Stretched);
    c.currentTileCaption = addLabel(c.palettePanel, QStringLiteral("Label5"), {16, 128},
                                    QStringLiteral("Ferramenta atual:"));
    c.tileTexts[0] = addLabel(c.palettePanel, QStringLiteral("Label1"), {120, 69},
                              QStringLiteral("Ferramenta:"));
    c.tileTexts[1] =
        addLabel(c.palettePanel, QStringLiteral("Label2"), {120, 85}, QString::fromUtf8("Sólido:"));
    c.tileTexts[2] = addLabel(c.palettePanel, QStringLiteral("Label3"), {120, 101},
                              QString::fromUtf8("Função:"));
    c.tileTexts[3] =
        addLabel(c.palettePanel, QStringLiteral("Label4"), {120, 117}, QStringLiteral("Valor:"));
    c.cellPosition =
        addLabel(c.palettePanel, QStringLiteral("cellPosition"), kCellPositionBox, QString());
    c.cellPosition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Of a fixed size, so that the text, new with every cell the pointer crosses, asks the
    // panel for no new layout.
    c.cellPosition->setFixedSize(kCellPositionBox.size());
    c.statusRow = addLabel(c.palettePanel, QStringLiteral("statusRow"), kStatusRowBox, QString());
    c.statusRow->setFixedSize(kStatusRowBox.size());
    // Opaque in the panel's colour, so that a new text repaints its line alone, not the panel's
    // frame and the surface beneath it.
    for (QLabel* line : {c.cellPosition, c.statusRow})
        fillBackground(line, c.palettePanel->palette().color(QPalette::Window));
}

} // namespace

void fitControlsToMap(MainControls& c, int cellSide) {
    c.mapView->setCellSide(cellSide);
    const int mapWidth = c.mapView->width();
    c.mapBand->resize(mapWidth, c.mapBand->height());
    c.endLabel->move(mapWidth - kEndLabelWidth,
                     std::min(c.mapView->height(), c.mapBand->height()) + kEndLabelGap);
    c.endBlock->move(mapWidth + kEndBlockGap, 0);
    c.surface->resize(std::max(mapWidth + kEndBlockGap + kEndBlockWidth, kPanelBox.right() + 1),
                      kSurfaceHeight);
}

QRect selectedEntryFrameGeometry(int index) {
    return QRect(kEntryLeft + kEntryPitch * index, kEntryTop, kEntrySize, kEntrySize)
        .adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach);
}

MainControls buildMainControls(QWidget* window, const kvo::TilePalette& palette) {
    MainControls c{};
    c.clientArea = buildClientArea(window, c.surface);
    c.mapBand = new QWidget(c.surface);
    c.mapBand->setObjectName(QStringLiteral("mapBand"));
    c.mapBand->setGeometry(0, 0, kvo::kMapWidth, ClientArea::kMapBandHeight);
    c.mapView = new MapView(c.mapBand, palette);
    // In its designed box, which holds the bold text: measuring the text would load the bold
    // face at start-up for a label that shows only at the map's right end.
    c.endLabel =
        addLabel(c.surface, QStringLiteral("Label6"), kEndLabelBox, QStringLiteral("Fim..."));
    QFont bold = c.endLabel->font();
    bold.setBold(true);
    c.endLabel->setFont(bold);
    // On the viewport, not on the surface: the surface would clip it in a window wider
    // than the map.
    c.helpPicture =
        new PictureBox(c.clientArea->viewport(), QStringLiteral("mais"), QRect(704, 408, 32, 32));
    c.helpPicture->setPicture(kvo::pictures::helpHintTile());
    c.helpPicture->setCursor(Qt::WhatsThisCursor);
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        c.defaultPictures[i] = new PictureBox(c.surface, QLatin1String("pad") + tileSuffix(i),
                                              QRect(8 + 32 * i, 400, 32, 32));
        c.defaultPictures[i]->setPicture(kvo::pictures::defaultTile(i));
        c.defaultPictures[i]->hide();
    }
    c.endBlock = addFrame(
        c.surface, "Fim",
        QRect(kvo::kMapWidth + kEndBlockGap, 0, kEndBlockWidth, ClientArea::kMapBandHeight),
        QFrame::NoFrame);
    buildPalettePanel(c, palette);
    return c;
}

} // namespace kvo::ui
