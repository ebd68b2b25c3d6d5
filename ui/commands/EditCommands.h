#pragma once
// The commands of the menu "Editar" that work on the map document: Desfazer and Refazer, each
// enabled only while there is a step to take back or to take again.

namespace kvo::ui {

class EditorSession;

void installEditCommands(EditorSession& session);

} // namespace kvo::ui
