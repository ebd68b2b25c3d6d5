#pragma once
// The map view's command: the redraw of every cell from its tile index.

namespace kvo::ui {

class CommandRegistry;
class MainWindow;

void installMapCommands(CommandRegistry& commands, MainWindow& mainWindow);

} // namespace kvo::ui
