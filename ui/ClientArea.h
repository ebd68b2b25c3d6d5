#pragma once
// The main window's client area: the surface that scrolls as a whole. The map scrolls
// sideways, so the mouse wheel (with or without Shift) moves it left and right; Home and End
// jump to its two ends and Page Up / Page Down move it by a screenful. With Ctrl the wheel
// zooms. A map taller than the band it shows in (at 200 %) moves up and down in that band by
// the bar at the band's right and by the Up and Down keys.

#include <QScrollArea>

namespace kvo::ui {

class ClientArea : public QScrollArea {
    Q_OBJECT
public:
    // The height of the band at the top of the surface that the map shows in.
    static constexpr int kMapBandHeight = 321;

    explicit ClientArea(QWidget* parent);

    // How far the map is moved up in its band.
    QScrollBar* rowBar() const { return rowBar_; }
    // The map is `height` pixels high and moves a row of `rowHeight` a step.
    void setMapHeight(int height, int rowHeight);

signals:
    // The wheel turned with Ctrl at `at` (viewport coordinates): `notches` up (positive) zoom in.
    void zoomTurned(int notches, QPoint at);
    // The visible part has a new size.
    void resized();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRowBar();

    QScrollBar* rowBar_;
    int zoomTurn_ = 0; // the wheel's turn with Ctrl not yet a whole notch
};

} // namespace kvo::ui
