#include "MainControls.h"

#include "MapView.h"
#include "PictureBox.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace kvo::ui {
namespace {

constexpr int kSurfaceWidth = 1642; // the right edge of Fim
constexpr int kSurfaceHeight = 491; // the bottom edge of Panel1

QString tileSuffix(int index) { return QString(QLatin1Char(kvo::tileCharacter(index))); }

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* addLabel(QWidget* parent, const char* name, QPoint at, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    label->adjustSize();
    return label;
}

QFrame* addFrame(QWidget* parent, const char* name, const QRect& geometry, int shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(shape);
    return frame;
}

QScrollArea* buildClientArea(QWidget* window, QWidget*& surface) {
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("clientArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    setBackground(area->viewport(), kvo::kSkyBlue);
    surface = new QWidget;
    surface->setObjectName(QStringLiteral("surface"));
    surface->resize(kSurfaceWidth, kSurfaceHeight);
    setBackground(surface, kvo::kSkyBlue);
    area->setWidget(surface);
    return area;
}

void buildPalettePanel(MainControls& c) {
    c.Panel1 = addFrame(c.surface, "Panel1", QRect(kPanelInset, 338, 692, 153),
                        QFrame::Panel | QFrame::Raised);
    setBackground(c.Panel1, c.Panel1->palette().color(QPalette::Button));
    for (int i = 0; i < kTileCount; ++i) {
        c.fe[i] = new PictureBox(c.Panel1, QLatin1String("fe") + tileSuffix(i),
                                 QRect(8 + 40 * i, 8, 32, 32));
        c.fe[i]->setCursor(Qt::PointingHandCursor);
        c.fe[i]->setPicture(kvo::TilePicture(kvo::pictures::paletteTilePicture(i)));
    }
    c.Bevel8 = addFrame(c.Panel1, "Bevel8", QRect(4, 48, 103, 97), QFrame::Panel | QFrame::Sunken);
    c.featual = new PictureBox(c.Panel1, QStringLiteral("featual"), QRect(24, 56, 64, 65),
                               PictureBox::Fit::Stretched);
    c.labels[4] = addLabel(c.Panel1, "Label5", {16, 128}, QStringLiteral("Ferramenta atual:"));
    c.labels[0] = addLabel(c.Panel1, "Label1", {120, 69}, QStringLiteral("Ferramenta:"));
    c.labels[1] = addLabel(c.Panel1, "Label2", {120, 85}, QString::fromUtf8("Sólido:"));
    c.labels[2] = addLabel(c.Panel1, "Label3", {120, 101}, QString::fromUtf8("Função:"));
    c.labels[3] = addLabel(c.Panel1, "Label4", {120, 117}, QStringLiteral("Valor:"));
}

} // namespace

MainControls buildMainControls(QWidget* window) {
    MainControls c{};
    c.clientArea = buildClientArea(window, c.surface);
    c.grid = new MapView(c.surface);
    c.Label6 = addLabel(c.surface, "Label6", {1568, 323}, QStringLiteral("Fim..."));
    QFont bold = c.Label6->font();
    bold.setBold(true);
    c.Label6->setFont(bold);
    c.Label6->adjustSize();
    // On the viewport, not on the surface: the surface would clip it in a window wider
    // than the map.
    c.mais = new PictureBox(c.clientArea->viewport(), QStringLiteral("mais"),
                            QRect(704, 408, 32, 32));
    c.mais->setPicture(kvo::TilePicture(kvo::pictures::helpHintPicture()));
    c.mais->setCursor(Qt::WhatsThisCursor);
    for (int i = 0; i < kTileCount; ++i) {
        c.pad[i] = new PictureBox(c.surface, QLatin1String("pad") + tileSuffix(i),
                                  QRect(8 + 32 * i, 400, 32, 32));
        c.pad[i]->setPicture(kvo::TilePicture(kvo::pictures::defaultTilePicture(i)));
        c.pad[i]->hide();
    }
    c.Fim = addFrame(c.surface, "Fim", QRect(1622, 0, 20, 321), QFrame::NoFrame);
    buildPalettePanel(c);
    return c;
}

} // namespace kvo::ui
