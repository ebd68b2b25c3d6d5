#include "AboutBox.h"

#include "AboutInfo.h"
#include "WidgetStyle.h"
#include "WindowPlacement.h"

#include "kvo/BuiltinPictures.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

#include <vector>

namespace kvo::ui {
namespace {

const QSize kClientSize(399, 381);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
constexpr int kWindowFontPixels = 11;

struct Band {
    const char* name;
    int top;
    int height;
    QString text;
    int fontPixels;
    bool bold;
    QColor colour; // invalid: the window's text colour
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kAtTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr int kPictureTop = 113;
constexpr int kPictureHeight = 224;

// The labels from top to bottom; the picture fills the space between Label4 and Label6.
std::vector<Band> bands() {
    return {
        {"Label1", 0, 33, QStringLiteral("Map Editor 1.0"), 19, true, kNavy, kCentred},
        {"Label2", 33, 32, QString::fromUtf8(kAuthorLine), 16, true, kNavy, kCentred},
        {"Label3", 65, 24, QString::fromUtf8("Terça feira, 20 de fevereiro de 2007 - 11:16"), 13,
         false, kNavy, kCentred},
        {"Label4", 89, 24, {}, kWindowFontPixels, false, {}, kCentred},
        {"Label6",
         337,
         24,
         QLatin1String("E-mail: ") + QString::fromUtf8(kContactEmail),
         kWindowFontPixels,
         false,
         {},
         kAtTop},
        {"Label5", 361, 20, QLatin1String("Site: ") + siteAddress(), kWindowFontPixels, false,
         kBlue, kAtTop},
    };
}

// A label that keeps its band whatever its text and lets the white background show through.
void addBand(QWidget* box, const Band& band) {
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(band.name));
    label->setGeometry(0, band.top, kClientSize.width(), band.height);
    QFont font = designFont(band.fontPixels);
    font.setBold(band.bold);
    label->setFont(font);
    if (band.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, band.colour);
        label->setPalette(palette);
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(band.alignment);
    label->setText(band.text);
}

} // namespace

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Sobre"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(designFont(kWindowFontPixels));
    fillBackground(this, Qt::white);
    setFixedSize(kClientSize);
    for (const Band& band : bands())
        addBand(this, band);
    siteLine_ = findChild<QLabel*>(QStringLiteral("Label5"));
    siteLine_->setCursor(Qt::PointingHandCursor);
    siteLine_->installEventFilter(this);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(0, kPictureTop, kClientSize.width(), kPictureHeight);
    picture_->setAlignment(Qt::AlignCenter);
    centreAtEveryOpening(*this);
}

// The picture is decoded when the box first shows: most runs never open it.
void AboutBox::showEvent(QShowEvent* event) {
    if (picture_->pixmap().isNull())
        picture_->setPixmap(QPixmap::fromImage(kvo::pictures::aboutPicture()));
    QWidget::showEvent(event);
}

void AboutBox::showInFront() {
    show();
    raise();
    activateWindow();
}

// A click on the site line: the left button pressed and released over it.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == siteLine_) {
        if (event->type() == QEvent::MouseButtonPress) {
            sitePressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = sitePressed_ && mouse->button() == Qt::LeftButton &&
                               siteLine_->rect().contains(mouse->position().toPoint());
            sitePressed_ = false;
            if (click) emit siteLineClicked();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kvo::ui
