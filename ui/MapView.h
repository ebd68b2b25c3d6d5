#pragma once
// The map view: the grid background and the 500 cells in one widget. Each cell holds its own
// copy of the picture it was last given; a cell without one lets the grid show through.
// The drawn scene is kept in one image: a paint copies the exposed part of it, and only cells
// whose picture really changed are drawn into it again.

#include "kvo/TilePicture.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace kvo::ui {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    // The one painter of cells: cell 1 ... 500 keeps a copy of `picture`; emits
    // regionChanged with the cell's rectangle, and only that rectangle is repainted.
    void setCellPicture(int cell, const kvo::TilePicture& picture);
    // Every cell n keeps a copy of `pictureOf(n)`; emits regionChanged once, with the whole
    // map's rectangle.
    void setCellPictures(const std::function<const kvo::TilePicture&(int cell)>& pictureOf);
    // The picture cell 1 ... 500 holds, or nullptr while it has none.
    const kvo::TilePicture* cellPicture(int cell) const;

    // Where cell n lies in the view, and which cell (0 for none) holds a point.
    static QRect cellRect(int cell);
    static int cellAt(QPoint point);

signals:
    void regionChanged(const QRect& rect);
    // A press and release of the left button on the same cell.
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void storeCellPicture(int cell, const kvo::TilePicture& picture);
    // Draws the cells that changed since they were last drawn into the scene image.
    void refreshScene(const QRect& exposed);

    std::vector<kvo::TilePicture> cells_;
    QImage scene_;
    std::vector<bool> stale_;
    int pressedCell_ = 0;
};

} // namespace kvo::ui
