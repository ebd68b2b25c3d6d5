#pragma once
// What painting puts into cells: the tile chosen from the keyboard (a digit for tiles 0 ... 9,
// the brackets for the tile before and after the current one, round the palette), as a click on
// its palette entry chooses it, and the mode "Bordas automáticas", checked while painting lays
// the edge pieces.

namespace kvo::ui {

class CommandRegistry;
class MapDocument;

void installPaintingCommands(CommandRegistry& commands, MapDocument& document);

} // namespace kvo::ui
