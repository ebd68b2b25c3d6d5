#include "commands/HelpCommands.h"

#include "AboutBox.h"
#include "AboutInfo.h"
#include "EditorSession.h"
#include "UrlOpener.h"

namespace kvo::ui {

void installHelpCommands(EditorSession& session, UrlOpener& urlOpener, AboutBox& aboutBox) {
    CommandRegistry& commands = session.commands();
    commands.define(Command::OpenTutorial, [&urlOpener] { urlOpener.open(tutorialAddress()); });
    commands.define(Command::ShowAbout, [&aboutBox] { aboutBox.showInFront(); });
    connectGuarded(session.guard(), &aboutBox, &AboutBox::siteLineClicked, &aboutBox,
                   [&urlOpener] { urlOpener.open(siteAddress()); });
}

} // namespace kvo::ui
