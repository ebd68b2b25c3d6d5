#pragma once
// The zoom command of the menu "Editar": with a number of steps, one step larger or smaller
// (each enabled while there is one); with a zoom step, that step, checked while the map shows at
// it.

namespace kvo::ui {

class CommandRegistry;
class MapViewport;

void installZoomCommands(CommandRegistry& commands, MapViewport& viewport);

} // namespace kvo::ui
