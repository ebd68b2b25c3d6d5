#include "commands/MapCommands.h"

#include "MainWindow.h"
#include "commands/CommandRegistry.h"

namespace kvo::ui {

void installMapCommands(CommandRegistry& commands, MainWindow& mainWindow) {
    commands.setBody(Command::RedrawMap, [&mainWindow] { mainWindow.redrawMap(); });
}

} // namespace kvo::ui
