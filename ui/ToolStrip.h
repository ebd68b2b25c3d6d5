#pragma once
// The tool strip in the palette panel's free space, right of the tile texts: one button for
// each registered tool, in the tools' order, the tool's own menu item, so that the tool at work
// shows checked. Each button's hint is the tool's: its name, its key and how it works.

class QWidget;

namespace kvo::ui {

class CommandRegistry;
class ToolBox;

// Where the strip stands in the palette panel: buttons of 24 x 24 in a row that ends against its
// right edge, from the left of its free space on.
inline constexpr int kToolStripRight = 684, kToolStripTop = 48, kToolButtonSide = 24;

QWidget* buildToolStrip(QWidget* panel, const ToolBox& tools, const CommandRegistry& commands);

} // namespace kvo::ui
