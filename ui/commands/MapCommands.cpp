#include "commands/MapCommands.h"

#include "MainWindow.h"
#include "machinery/CommandRegistry.h"

namespace kvo::ui {

void installMapCommands(CommandRegistry& commands, MainWindow& mainWindow) {
    commands.define(Command::RedrawMap, [&mainWindow] { mainWindow.redrawMap(); });
}

} // namespace kvo::ui
