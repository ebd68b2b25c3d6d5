#pragma once
// The main window's client area: the surface that scrolls as a whole. The map only scrolls
// sideways, so the mouse wheel (with or without Shift) moves it left and right; Home and End
// jump to its two ends and Page Up / Page Down move it by a screenful.

#include <QScrollArea>

namespace kvo::ui {

class ClientArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kvo::ui
