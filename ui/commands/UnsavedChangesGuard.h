#pragma once
// The unsaved-changes guard: before an action that would discard the map in memory, ask only
// when the map has changes that were not saved.

namespace kvo::ui {

class EditorSession;

enum class DiscardAction {
    OpenAnotherMap, // "abrir outro mapa": Abrir and the recent file items
    CloseProgram,   // "fechar o programa": the close request
    EnterJoiner,    // "prosseguir": entering the map joiner
    NewMap,         // "criar um novo mapa": Novo
    NewLevel,       // "criar um novo nível": Novo nível…
};

// True when the action may go on: the map is unmodified, or the user answered Yes. A box closed
// without an answer counts as No.
bool mayDiscardChanges(EditorSession& session, DiscardAction action);

} // namespace kvo::ui
