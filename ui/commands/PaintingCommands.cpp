#include "commands/PaintingCommands.h"

#include "document/MapDocument.h"
#include "machinery/CommandRegistry.h"

#include "kvo/TileCatalogue.h"

namespace kvo::ui {

void installPaintingCommands(CommandRegistry& commands, MapDocument& document) {
    commands.define(Command::ChooseTile, {.run = [&document](const CommandArgument& tile) {
                        document.selectTile(argumentAs<int>(tile));
                    }});
    commands.define(Command::StepTile, {.run = [&document](const CommandArgument& step) {
                        const int count = kvo::kTileKindCount;
                        document.selectTile(
                            (document.currentTile() + argumentAs<int>(step) + count) % count);
                    }});
    commands.define(
        Command::EdgePieces,
        {.run = [&document](
                    const CommandArgument&) { document.setEdgePieces(!document.edgePieces()); },
         .checked = [&document](const CommandArgument&) -> std::optional<bool> {
             return document.edgePieces();
         }});
    commands.refreshWhen(&document, &MapDocument::edgePiecesChanged, {Command::EdgePieces});
}

} // namespace kvo::ui
