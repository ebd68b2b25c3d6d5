#pragma once
// Novo nível…: the unsaved-changes question, how many maps side by side (2 to 10), then an empty
// level of them with no file, whose first Salvar como writes a joined map.

namespace kvo::ui {

class EditorSession;

void installLevelCommands(EditorSession& session);

} // namespace kvo::ui
