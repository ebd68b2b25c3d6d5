#include "commands/PlayabilityCommands.h"

#include "EditorSession.h"
#include "MainWindow.h"
#include "MapView.h"
#include "reach/ReachOverlay.h"

namespace kvo::ui {

void installPlayabilityCommands(EditorSession& session, MainWindow& mainWindow) {
    PlayabilityCheck& check = session.playability();
    CommandRegistry& commands = session.commands();
    commands.define(Command::CheckPlayability,
                    {.run =
                         [&check, &mainWindow](const CommandArgument&) {
                             if (!mainWindow.mapView().findChild<ReachOverlay*>())
                                 new ReachOverlay(mainWindow.mapView(), check);
                             check.setOn(!check.isOn());
                         },
                     .checked = [&check](const CommandArgument&) -> std::optional<bool> {
                         return check.isOn();
                     }});
    commands.refreshWhen(&check, &PlayabilityCheck::switched, {Command::CheckPlayability});
    commands.define(Command::ChangeGameParameters, [&session, &check] {
        if (const auto model = session.prompts().askGameParameters(check.model()))
            check.setModel(*model);
    });
}

} // namespace kvo::ui
