#include "WidgetStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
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

QLabel* addLabel(QWidget* parent, const QString& name, QPoint at, const QString& caption) {
    QLabel* label = addLabel(parent, name, QRect(at, QSize(0, 0)), caption);
    sizeToText(label);
    return label;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QRect& box, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    return label;
}

void sizeToText(QLabel* label) {
    label->ensurePolished();
    // QLabel lays a plain text out in a 2000-pixel-wide box, aligned left for the measure.
    constexpr int kLayoutBox = 2000;
    const int flags = label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    label->resize(label->fontMetrics()
                      .boundingRect(0, 0, kLayoutBox, kLayoutBox, flags, label->text())
                      .size());
}

} // namespace kvo::ui
