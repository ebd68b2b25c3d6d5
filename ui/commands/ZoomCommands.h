#pragma once
// The zoom commands of the menu "Editar": one step larger or smaller (each enabled while there
// is one), and the five steps themselves, the one the map shows at checked.

namespace kvo::ui {

class CommandRegistry;
class MainWindow;

void installZoomCommands(CommandRegistry& commands, MainWindow& mainWindow);

} // namespace kvo::ui
