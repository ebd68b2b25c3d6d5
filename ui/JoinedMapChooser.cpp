#include "JoinedMapChooser.h"

#include "FilePaths.h"
#include "WidgetStyle.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/MapScene.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kvo::ui {
namespace {

// A map drawn small: a quarter of the map view's size, 8 pixels a tile.
constexpr int kSmallMapScale = 4;
const QSize kSmallMap(kvo::kMapWidth / kSmallMapScale, kvo::kMapHeight / kSmallMapScale);
constexpr int kMargin = 8;
constexpr int kFrame = 2;         // the frame around the chosen map's picture
constexpr int kNumberHeight = 16; // the line of the map's number below its picture
constexpr int kShownMaps = 3;     // the list shows this many maps at once, and scrolls
constexpr int kListWidth = 440;   // the pictures, their frames and the scroll bar
constexpr int kItemPadding = 4;
const QSize kItem(kSmallMap.width() + 2 * (kFrame + kItemPadding),
                  kItemPadding + kSmallMap.height() + kItemPadding + kNumberHeight + kItemPadding);
const QSize kButton(112, 25);
constexpr int kListTop = 56;

// Each map as its picture, framed in the highlight colour while it is the chosen one, over
// its number.
class SmallMapDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect picture(option.rect.left() + (option.rect.width() - kSmallMap.width()) / 2,
                            option.rect.top() + kItemPadding, kSmallMap.width(),
                            kSmallMap.height());
        const bool chosen = option.state & QStyle::State_Selected;
        if (chosen)
            painter->fillRect(picture.adjusted(-kFrame, -kFrame, kFrame, kFrame),
                              option.palette.highlight());
        painter->drawPixmap(picture, index.data(Qt::DecorationRole).value<QPixmap>());
        const QRect number(option.rect.left(), picture.bottom() + 1 + kItemPadding,
                           option.rect.width(), kNumberHeight);
        QFont font = option.font;
        font.setBold(chosen);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return kItem; }
};

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QIcon& icon,
                       QPoint at) {
    auto* button = new QPushButton(icon, QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(at, kButton));
    return button;
}

QListWidget* addMapList(QWidget* parent, const QList<QImage>& maps) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("mapList"));
    list->setItemDelegate(new SmallMapDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    for (qsizetype k = 0; k < maps.size(); ++k) {
        auto* item = new QListWidgetItem(QStringLiteral("Mapa %1").arg(k + 1), list);
        item->setData(Qt::DecorationRole, QPixmap::fromImage(maps[k]));
    }
    const int shown = std::clamp(static_cast<int>(maps.size()), 1, kShownMaps);
    list->setGeometry(kMargin, kListTop, kListWidth,
                      shown * kItem.height() + 2 * list->frameWidth());
    list->setCurrentRow(0);
    return list;
}

} // namespace

JoinedMapChooser::JoinedMapChooser(const JoinedMapChoice& choice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("JoinedMapChooser"));
    setWindowTitle(QStringLiteral("Abrir mapa unido"));
    setFont(designFont());
    fillBackground(this, palette().color(QPalette::Button));
    addLabel(this, QStringLiteral("questionLabel"), {kMargin, kMargin},
             QString::fromUtf8("Este arquivo une %1 mapas lado a lado. Qual deles você deseja "
                               "abrir?")
                 .arg(choice.maps.size()));
    QLabel* file =
        addLabel(this, QStringLiteral("fileLabel"), QRect(kMargin, 28, kListWidth, 16), QString());
    file->setText(file->fontMetrics().elidedText(choice.fileName, Qt::ElideMiddle, kListWidth));
    file->setToolTip(choice.fileName);
    maps_ = addMapList(this, choice.maps);
    const int buttonsTop = maps_->geometry().bottom() + 1 + kMargin;
    const int width = kMargin + kListWidth + kMargin;
    QPushButton* cancel =
        addButton(this, "cancelButton", "Cancelar",
                  kvo::pictures::glyphIcon(kvo::pictures::Glyph::Close), {kMargin, buttonsTop});
    QPushButton* open = addButton(this, "openButton", "Abrir", kvo::pictures::menuIcon(0),
                                  {width - kMargin - kButton.width(), buttonsTop});
    open->setDefault(true);
    setFixedSize(width, buttonsTop + kButton.height() + kMargin);
    connect(open, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(maps_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    maps_->setFocus();
}

int JoinedMapChooser::chosenMap() const { return maps_->currentRow() + 1; }

std::optional<int> JoinedMapChooser::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return chosenMap();
}

QImage smallMapPicture(const kvo::MapGrid& grid, const kvo::TilePalette& palette) {
    const QImage whole = kvo::renderMapScene(
        grid.size(), [&](int cell) { return &palette.picture(grid.tileAt(cell)); });
    return whole.scaled(kSmallMap, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

JoinedMapChoice joinedMapChoice(const std::string& path, const kvo::JoinedMap& joined,
                                const kvo::TilePalette& palette) {
    JoinedMapChoice choice{shownPath(path), {}};
    kvo::MapGrid scratch;
    for (int map = 1; map <= joined.maps(); ++map) {
        kvo::readMapOfJoinedMap(scratch, joined, map);
        choice.maps << smallMapPicture(scratch, palette);
    }
    return choice;
}

} // namespace kvo::ui
