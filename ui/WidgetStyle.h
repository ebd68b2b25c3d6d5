#pragma once
// Small settings that several windows share: a filled background, the designed font.

class QColor;
class QFont;
class QWidget;

namespace kvo::ui {

// `widget` paints its whole background in `colour`.
void fillBackground(QWidget* widget, const QColor& colour);
// The designed window font at `pixelSize` pixels (11 for the 8-point window font).
QFont designFont(int pixelSize = 11);

} // namespace kvo::ui
