#pragma once
// Small settings that several windows share: a filled background, the designed font, labels
// sized to their texts.

class QColor;
class QFont;
class QLabel;
class QPoint;
class QRect;
class QString;
class QWidget;

namespace kvo::ui {

// `widget` paints its whole background in `colour`.
void fillBackground(QWidget* widget, const QColor& colour);
// The designed window font at `pixelSize` pixels (11 for the 8-point window font).
QFont designFont(int pixelSize = 11);
// A plain-text label named `name` at `at`, sized to `caption`.
QLabel* addLabel(QWidget* parent, const QString& name, QPoint at, const QString& caption);
// A plain-text label named `name` in the fixed `box`.
QLabel* addLabel(QWidget* parent, const QString& name, const QRect& box, const QString& caption);
// Sizes `label` (plain text, no margins, frame or word wrap) to its text: the size
// QLabel::sizeHint() gives, found with one text layout where adjustSize() makes three.
void sizeToText(QLabel* label);

} // namespace kvo::ui
