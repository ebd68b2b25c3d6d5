#pragma once
// The map view: the grid background and the 500 cells in one widget. Each cell holds its own
// copy of the picture it was last given; a cell without one lets the grid show through.
// Each distinct cell picture is drawn once over the sky and the grid lines into a 32 x 32 tile;
// a paint copies tiles. The cell under the pointer is outlined over its picture, which keeps no
// trace of it.

#include "kvo/MapShapes.h"
#include "kvo/TilePicture.h"

#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

namespace kvo::ui {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    // The one painter of cells: each of `cells` (1 ... 500) keeps a copy of `pictureOf(cell)`;
    // emits regionChanged once, with the rectangle around those cells, and only that
    // rectangle is repainted.
    void setCellPictures(const std::vector<int>& cells,
                         const std::function<const kvo::TilePicture&(int cell)>& pictureOf);
    // The picture cell 1 ... 500 holds, or nullptr while it has none.
    const kvo::TilePicture* cellPicture(int cell) const;

    // Where cell n lies in the view, and which cell (0 for none) holds a point.
    static QRect cellRect(int cell);
    static int cellAt(QPoint point);
    // The place of the cell row and column that hold a point, on the map or beyond it.
    static kvo::CellPlace placeAt(QPoint point);

    // The cell under the pointer, 0 while the pointer is off the map.
    int hoveredCell() const { return hoveredCell_; }
    // Outlines the cell now under the pointer: the map moved under a pointer that stood still.
    void followPointer();

signals:
    void regionChanged(const QRect& rect);
    // The left button went down, the pointer moved (with that button held or not) and the
    // button came up, each at the place under the pointer.
    void pressed(kvo::CellPlace place, Qt::KeyboardModifiers modifiers);
    void moved(kvo::CellPlace place, bool dragging);
    void released(kvo::CellPlace place);
    // The pointer has moved onto another cell, or off the map (0).
    void hoveredCellChanged(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void hover(int cell);
    // Cell `cell`'s picture over the sky and its grid lines, made on first use.
    const QImage& composedTile(int cell);

    std::vector<kvo::TilePicture> cells_;
    // By the cache key of the picture's keyed image (0: a cell without a picture).
    std::unordered_map<qint64, QImage> tiles_;
    int hoveredCell_ = 0;
};

} // namespace kvo::ui
