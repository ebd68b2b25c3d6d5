#include "commands/LevelCommands.h"

#include "EditorSession.h"
#include "commands/UnsavedChangesGuard.h"
#include "prompts/Prompts.h"

#include "kvo/JoinedMap.h"

namespace kvo::ui {
namespace {

constexpr int kFewestMaps = 2;

void newLevel(EditorSession& session) {
    if (!mayDiscardChanges(session, DiscardAction::NewLevel)) return;
    const std::optional<int> maps = session.prompts().askNumber(
        {QString::fromUtf8("Novo nível"),
         QString::fromUtf8("Quantos mapas lado a lado terá o nível? (%1 a %2)")
             .arg(kFewestMaps)
             .arg(kvo::JoinedMap::kMostMaps),
         kFewestMaps, kvo::JoinedMap::kMostMaps, kFewestMaps});
    if (!maps) return;
    session.document().clear(kvo::MapSize::ofMaps(*maps));
    session.document().setCurrentFile({});
}

} // namespace

void installLevelCommands(EditorSession& session) {
    session.commands().define(Command::NewLevel, [&session] { newLevel(session); });
}

} // namespace kvo::ui
