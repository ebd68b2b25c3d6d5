#include "commands/UnsavedChangesGuard.h"

#include "EditorSession.h"
#include "prompts/Prompts.h"

namespace kvo::ui {
namespace {

const char* wording(DiscardAction action) {
    switch (action) {
    case DiscardAction::OpenAnotherMap:
        return "abrir outro mapa";
    case DiscardAction::CloseProgram:
        return "fechar o programa";
    case DiscardAction::EnterJoiner:
        return "prosseguir";
    case DiscardAction::NewMap:
        return "criar um novo mapa";
    case DiscardAction::NewLevel:
        return "criar um novo nível";
    }
    return "";
}

} // namespace

bool mayDiscardChanges(EditorSession& session, DiscardAction action) {
    if (!session.document().isModified()) return true;
    const QString question =
        QString::fromUtf8("O mapa atual contém informações que não foram salvas...\rDeseja ") +
        QString::fromUtf8(wording(action)) +
        QString::fromUtf8(" e perder as alterações que não foram salvas?");
    return session.prompts().confirm(question) == Confirmation::Yes;
}

} // namespace kvo::ui
