#include "commands/RecentFileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "commands/FileCommands.h"
#include "commands/UnsavedChangesGuard.h"
#include "prompts/Prompts.h"

#include "kvo/FileSystem.h"

#include <array>

#include <memory>

namespace kvo::ui {
namespace {

// What the recent file items show: the list as it was last loaded into the menu.
using ShownRecentFiles = std::array<std::string, kvo::RecentFiles::kSlots>;

void reopen(EditorSession& session, const std::string& path) {
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(
            QString::fromUtf8("Este arquivo não existe mais, ou está em diretório diferente..."));
        return;
    }
    const std::optional<MapToOpen> source = chooseMapToOpen(session, path);
    if (!source) return;
    openMapFile(session, path, *source);
    session.commands().run(Command::PushRecentFile, path);
}

// A slot that holds a path shows it as its caption ('&' doubled, so it is no mnemonic); an
// empty one is hidden.
CommandDefinition recentItems(EditorSession& session,
                              std::shared_ptr<const ShownRecentFiles> shown) {
    const auto pathIn = [shown](const CommandArgument& slot) -> const std::string& {
        return shown->at(std::size_t(argumentAs<int>(slot)));
    };
    return {.run =
                [&session](const CommandArgument& slot) {
                    if (!mayDiscardChanges(session, DiscardAction::OpenAnotherMap)) return;
                    session.commands().run(Command::OpenRecentFile,
                                           session.recentFiles().slot(argumentAs<int>(slot)));
                },
            .visible = [pathIn](const CommandArgument& slot) { return !pathIn(slot).empty(); },
            .caption =
                [pathIn](const QString& caption, const CommandArgument& slot) {
                    const std::string& path = pathIn(slot);
                    if (path.empty()) return caption;
                    return shownPath(path).replace(QLatin1Char('&'), QLatin1String("&&"));
                }};
}

} // namespace

void installRecentFileCommands(EditorSession& session) {
    CommandRegistry& commands = session.commands();
    kvo::RecentFiles& recent = session.recentFiles();
    auto shown = std::make_shared<ShownRecentFiles>();
    commands.define(Command::PushRecentFile, {.run = [&](const CommandArgument& path) {
                        if (recent.push(argumentAs<std::string>(path)))
                            commands.run(Command::StoreRecentFiles);
                    }});
    commands.define(Command::StoreRecentFiles, [&] {
        recent.store(session.settings());
        commands.run(Command::LoadRecentFiles);
    });
    commands.define(Command::LoadRecentFiles, [&, shown] {
        recent.load(session.settings());
        *shown = recent.entries();
        commands.refresh({Command::ReopenRecentFile});
    });
    commands.define(Command::OpenRecentFile, {.run = [&](const CommandArgument& path) {
                        reopen(session, argumentAs<std::string>(path));
                    }});
    commands.define(Command::ReopenRecentFile, recentItems(session, shown));
}

} // namespace kvo::ui
