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
#include <cstring>

namespace kvo::ui {
namespace {

// A map drawn small: a quarter of the map view's size, 8 pixels a tile.
constexpr int kSmallMapScale = 4;
constexpr int kSmallCell = kvo::MapGrid::kCellPixels / kSmallMapScale;
const QSize kSmallMap(kvo::kMapWidth / kSmallMapScale, kvo::kMapHeight / kSmallMapScale);
constexpr int kMargin = 8;
constexpr int kFrame = 2;         // the frame around the chosen map's picture
constexpr int kNumberHeight = 16; // the line of the map's number below its picture
constexpr int kShownEntries = 3;  // the list shows this many entries at once, and scrolls
constexpr int kListWidth = 440;   // the pictures, their frames and the scroll bar
constexpr int kItemPadding = 4;
constexpr int kItemWidth = kSmallMap.width() + 2 * (kFrame + kItemPadding);
const QSize kButton(112, 25);
constexpr int kListTop = 56;

// The height of an entry whose picture is `pictureHeight` high.
int itemHeight(int pictureHeight) {
    return kItemPadding + pictureHeight + kItemPadding + kNumberHeight + kItemPadding;
}

QPixmap pictureOf(const QModelIndex& index) {
    return index.data(Qt::DecorationRole).value<QPixmap>();
}

// Each entry as its picture (a map, or the whole level as wide and lower), framed in the
// highlight colour while it is the chosen one, over its name.
class SmallMapDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPixmap shown = pictureOf(index);
        const QRect picture(option.rect.left() + (option.rect.width() - shown.width()) / 2,
                            option.rect.top() + kItemPadding, shown.width(), shown.height());
        const bool chosen = option.state & QStyle::State_Selected;
        if (chosen)
            painter->fillRect(picture.adjusted(-kFrame, -kFrame, kFrame, kFrame),
                              option.palette.highlight());
        painter->drawPixmap(picture, shown);
        const QRect number(option.rect.left(), picture.bottom() + 1 + kItemPadding,
                           option.rect.width(), kNumberHeight);
        QFont font = option.font;
        font.setBold(chosen);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {kItemWidth, itemHeight(pictureOf(index).height())};
    }
};

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QIcon& icon,
                       QPoint at) {
    auto* button = new QPushButton(icon, QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(at, kButton));
    return button;
}

void addItem(QListWidget* list, const QString& name, const QImage& picture) {
    auto* item = new QListWidgetItem(name, list);
    item->setData(Qt::DecorationRole, QPixmap::fromImage(picture));
}

// The whole level first, then each map alone.
QListWidget* addMapList(QWidget* parent, const JoinedMapChoice& choice) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("mapList"));
    list->setItemDelegate(new SmallMapDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    addItem(list, QString::fromUtf8("Nível inteiro (%1 mapas)").arg(choice.maps.size()),
            choice.level);
    for (qsizetype k = 0; k < choice.maps.size(); ++k)
        addItem(list, QStringLiteral("Mapa %1").arg(k + 1), choice.maps[k]);
    int height = 0;
    for (int row = 0; row < std::min(list->count(), kShownEntries); ++row)
        height += itemHeight(pictureOf(list->model()->index(row, 0)).height());
    list->setGeometry(kMargin, kListTop, kListWidth, height + 2 * list->frameWidth());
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
             QString::fromUtf8("Este arquivo une %1 mapas lado a lado. Deseja abrir o nível "
                               "inteiro ou um dos mapas?")
                 .arg(choice.maps.size()));
    QLabel* file =
        addLabel(this, QStringLiteral("fileLabel"), QRect(kMargin, 28, kListWidth, 16), QString());
    file->setText(file->fontMetrics().elidedText(choice.fileName, Qt::ElideMiddle, kListWidth));
    file->setToolTip(choice.fileName);
    maps_ = addMapList(this, choice);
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

// The whole level is the first row, kWholeLevel; map k the row k.
int JoinedMapChooser::chosenMap() const { return maps_->currentRow(); }

std::optional<int> JoinedMapChooser::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return chosenMap();
}

SmallCells::SmallCells(const kvo::TilePalette& palette) : palette_(palette) {}

// Drawn as the map view draws the cell, then a quarter of its size: each pixel the mean of a
// block of 4 x 4, so a map laid from them is the map drawn and made small whole.
const QImage& SmallCells::of(int tile) {
    QImage& small = cells_.at(std::size_t(tile));
    if (!small.isNull()) return small;
    const kvo::TilePicture& picture = palette_.picture(tile);
    QImage cell(kvo::MapGrid::kCellPixels, kvo::MapGrid::kCellPixels, QImage::Format_RGB32);
    QPainter painter(&cell);
    kvo::drawMapScene(painter, cell.rect(), kvo::kPlainMapSize,
                      [&picture](int) { return picture.isNull() ? nullptr : &picture; });
    painter.end();
    small = cell.scaled(kSmallCell, kSmallCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small;
}

// Cell by cell, row by row of pixels.
QImage smallMapPicture(const kvo::MapGrid& grid, SmallCells& cells) {
    QImage small(kSmallMap, QImage::Format_RGB32);
    uchar* const pixels = small.bits();
    const qsizetype stride = small.bytesPerLine();
    const std::size_t rowBytes = sizeof(QRgb) * kSmallCell;
    for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell) {
        const QImage& tile = cells.of(grid.tileAt(cell));
        uchar* corner = pixels + stride * kSmallCell * (kvo::kPlainMapSize.rowOf(cell) - 1) +
                        qsizetype(rowBytes) * (kvo::kPlainMapSize.columnOf(cell) - 1);
        for (int y = 0; y < kSmallCell; ++y, corner += stride)
            std::memcpy(corner, tile.constScanLine(y), rowBytes);
    }
    return small;
}

JoinedMapChoice joinedMapChoice(const std::string& path, const kvo::JoinedMap& joined,
                                const kvo::TilePalette& palette) {
    JoinedMapChoice choice{shownPath(path), {}, {}};
    SmallCells cells(palette);
    kvo::MapGrid scratch;
    for (int map = 1; map <= joined.maps(); ++map) {
        kvo::readMapOfJoinedMap(scratch, joined, map);
        choice.maps << smallMapPicture(scratch, cells);
    }
    choice.level = smallLevelPicture(choice.maps);
    return choice;
}

// Each map made n times smaller, then laid side by side.
QImage smallLevelPicture(const QList<QImage>& maps) {
    const int n = int(maps.size());
    const QSize part(kSmallMap.width() / n, kSmallMap.height() / n);
    QImage level(part.width() * n, part.height(), QImage::Format_RGB32);
    QPainter painter(&level);
    for (int k = 0; k < n; ++k)
        painter.drawImage(QPoint(part.width() * k, 0),
                          maps[k].scaled(part, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return level;
}

} // namespace kvo::ui
