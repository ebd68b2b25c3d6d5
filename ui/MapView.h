#pragma once
// The map view: the grid background and the map's cells in one widget, as many as the map it
// is given holds (500 for a plain map), and as wide. Each cell holds its own
// copy of the picture it was last given; a cell without one lets the grid show through.
// A paint copies the cells' tiles (see CellPictures); a zoom other than 100 % scales those
// tiles by whole pixels of the picture, never smoothed. A level of several maps side by side
// shows a seam line between each two, over the grid line of the left map's last column. Over
// the cells and seams show the selection's frame,
// what the working tool draws and the outline of the cell under the pointer, none of which leaves a
// trace in a cell's picture.

#include "CellPictures.h"
#include "tools/Tool.h"

#include "kvo/MapShapes.h"
#include "kvo/TilePicture.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace kvo {
class TilePalette;
} // namespace kvo

namespace kvo::ui {

class MapView : public QWidget {
    Q_OBJECT
public:
    // `palette`: the pictures cells take and a tool's drawing shows tiles in.
    MapView(QWidget* parent, const kvo::TilePalette& palette);

    // The one painter of cells: each of `cells` keeps a copy of the palette's picture of the
    // tile `grid` holds there; emits regionChanged once, with the rectangle around those cells,
    // and that rectangle is repainted with the next paint. A grid of another size than the one
    // shown before makes the view that size, every cell without a picture until it is given one.
    void setCellPictures(const std::vector<int>& cells, const kvo::MapGrid& grid);
    // The same for every cell of `grid`: the redraw of the whole map.
    void setEveryCellPicture(const kvo::MapGrid& grid);
    // The picture a cell holds, or nullptr while it has none.
    const kvo::TilePicture* cellPicture(int cell) const;
    // The size of the map shown: a plain map's until a grid of another is given.
    const kvo::MapSize& mapSize() const { return size_; }

    // The side of a cell on screen: 32 pixels at 100 %. The view takes the size of the map,
    // and one row of pixels more below it, at that side.
    int cellSide() const { return cellSide_; }
    void setCellSide(int side);
    // Where a cell and a rectangle of cells lie in the view now.
    QRect shownRect(int cell) const;
    QRect shownRect(const kvo::CellArea& area) const;
    // The seam lines between the maps of a level, where they lie in the view now: none for a
    // map 50 columns wide.
    QList<QRect> seams() const;
    // Which cell (0 for none) holds a point, and the place of the row and column that hold it,
    // on the map or beyond it.
    int cellAt(QPoint point) const;
    kvo::CellPlace placeAt(QPoint point) const;

    // The cell under the pointer, 0 while the pointer is off the map.
    int hoveredCell() const { return hoveredCell_; }
    // Outlines the cell now under the pointer: the map moved under a pointer that stood still.
    void followPointer();

    // The selection's frame, around `area` or nowhere.
    void showSelection(const std::optional<kvo::CellArea>& area);
    // What the working tool shows: `draw` paints it over `area` (nothing for none).
    void setOverlay(std::function<void(OverlayPainter&)> draw);
    void showOverlay(const std::optional<kvo::CellArea>& area);

signals:
    void regionChanged(const QRect& rect);
    // The left button went down, the pointer moved (with that button held or not) and the
    // button came up, each at the place under the pointer.
    void pressed(kvo::CellPlace place, Qt::KeyboardModifiers modifiers);
    void moved(kvo::CellPlace place, bool dragging);
    void released(kvo::CellPlace place);
    // The right button went down on a cell.
    void picked(int cell);
    // The pointer has moved onto another cell, or off the map (0).
    void hoveredCellChanged(int cell);
    // The view shows a map of another size now (mapSize()).
    void mapResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class ViewOverlayPainter;

    void hover(int cell);
    void drawSeams(QPainter& painter, const QRect& area) const;
    // Shows a map of `size` from now on.
    void resizeMap(const kvo::MapSize& size);
    // Repaints `area` with the next paint, which covers one rectangle around everything asked
    // since the last.
    void repaintSoon(const QRect& area);
    // Repaints what `before` and `after` cover.
    void repaintAreas(const std::optional<kvo::CellArea>& before,
                      const std::optional<kvo::CellArea>& after);
    const kvo::TilePalette& palette_;
    kvo::MapSize size_;
    CellPictures cells_;
    int cellSide_;
    int hoveredCell_ = 0;
    QRect asked_; // what the next paint covers, of what this view asked for itself
    std::optional<kvo::CellArea> selection_;
    std::optional<kvo::CellArea> overlayArea_;
    std::function<void(OverlayPainter&)> drawOverlay_;
};

} // namespace kvo::ui
