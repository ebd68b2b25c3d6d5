#include "WidgetStyle.h"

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
    // Liberation Sans has the widths of the common Windows sans the windows were laid out
    // with; the default sans (DejaVu) runs texts past their frames.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace kvo::ui
