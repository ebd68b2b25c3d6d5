#include "commands/HelpCommands.h"

#include "AboutBox.h"
#include "AboutInfo.h"
#include "MainMenu.h"
#include "UrlOpener.h"
#include "commands/CommandGuard.h"

#include <QAction>

namespace kvo::ui {

void installHelpCommands(CommandGuard& guard, UrlOpener& urlOpener, const MainMenu& menu,
                         AboutBox& aboutBox) {
    connectGuarded(guard, menu.tutorial, &QAction::triggered, menu.tutorial,
                   [&urlOpener] { urlOpener.open(tutorialAddress()); });
    connectGuarded(guard, menu.about, &QAction::triggered, menu.about,
                   [&aboutBox] { aboutBox.showInFront(); });
    connectGuarded(guard, &aboutBox, &AboutBox::siteLineClicked, &aboutBox,
                   [&urlOpener] { urlOpener.open(siteAddress()); });
}

} // namespace kvo::ui
