#pragma once
// The tool strip in the palette panel's free space, right of the tile texts: one button for
// each editing tool, the tool's own menu item, so that the tool at work shows checked. Each
// button's hint names the tool, its key and how it works.

class QWidget;

namespace kvo::ui {

class CommandRegistry;

// Where the strip stands in the palette panel: buttons of 24 x 24 in a row that ends against its
// right edge, from the left of its free space on.
inline constexpr int kToolStripRight = 684, kToolStripTop = 48, kToolButtonSide = 24;

QWidget* buildToolStrip(QWidget* panel, const CommandRegistry& commands);

} // namespace kvo::ui
