#include "WidgetStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace kvo::ui {

void fillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont designFont(int pixelSize) {
    QFont font = QApplication::font(); // the default sans stands in for "MS Sans Serif"
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace kvo::ui
