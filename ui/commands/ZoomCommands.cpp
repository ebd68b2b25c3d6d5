#include "commands/ZoomCommands.h"

#include "MapViewport.h"
#include "machinery/CommandRegistry.h"

#include "kvo/MapGrid.h"

namespace kvo::ui {

void installZoomCommands(CommandRegistry& commands, MapViewport& viewport) {
    commands.define(Command::Zoom,
                    {.run =
                         [&viewport](const CommandArgument& change) {
                             if (const auto* step = std::get_if<ZoomStep>(&change))
                                 viewport.zoomTo(*step);
                             else
                                 viewport.zoomBy(argumentAs<int>(change));
                         },
                     .enabled =
                         [&viewport](const CommandArgument& change) {
                             const auto* steps = std::get_if<int>(&change);
                             const ZoomStep last =
                                 steps && *steps > 0 ? ZoomStep::Double : ZoomStep::Quarter;
                             return !steps || viewport.zoom() != last;
                         },
                     .checked = [&viewport](const CommandArgument& change) -> std::optional<bool> {
                         if (const auto* step = std::get_if<ZoomStep>(&change))
                             return viewport.zoom() == *step;
                         return std::nullopt;
                     },
                     // The whole map of a level of several maps is the whole level.
                     .caption =
                         [&viewport](const QString& caption, const CommandArgument& change) {
                             const auto* step = std::get_if<ZoomStep>(&change);
                             if (step && *step == ZoomStep::WholeMap &&
                                 viewport.mapColumns() > kvo::MapSize::kMapColumns)
                                 return QString::fromUtf8("Nível inteiro");
                             return caption;
                         }});
    commands.refreshWhen(&viewport, &MapViewport::zoomChanged, {Command::Zoom});
    commands.refreshWhen(&viewport, &MapViewport::mapWidthChanged, {Command::Zoom});
}

} // namespace kvo::ui
