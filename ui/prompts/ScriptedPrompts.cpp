#include "ScriptedPrompts.h"

#include <stdexcept>

namespace kvo::ui {

QStringList ScriptedPrompts::texts(ShownPrompt::Kind kind) const {
    inspected_ = true;
    QStringList result;
    for (const ShownPrompt& prompt : shown_)
        if (prompt.kind == kind) result << prompt.text;
    return result;
}

void ScriptedPrompts::showMessage(const QString& text) {
    shown_.push_back({ShownPrompt::Kind::Message, text, {}, {}});
}

void ScriptedPrompts::showErrorText(const QString& text) {
    shown_.push_back({ShownPrompt::Kind::Error, text, {}, {}});
}

Confirmation ScriptedPrompts::confirm(const QString& question) {
    shown_.push_back({ShownPrompt::Kind::Confirmation, question, {}, {}});
    if (confirmations_.empty()) throw std::logic_error("no scripted answer to a confirmation");
    const Confirmation answer = confirmations_.front();
    confirmations_.pop_front();
    return answer;
}

bool ScriptedPrompts::runFileDialog(FileDialog& dialog) {
    shown_.push_back({ShownPrompt::Kind::FileDialog, dialog.filter, dialog, {}});
    if (fileNames_.empty()) throw std::logic_error("no scripted answer to a file dialog");
    const std::optional<QString> answer = fileNames_.front();
    fileNames_.pop_front();
    if (!answer) return false;
    dialog.fileName = *answer;
    return true;
}

std::optional<int> ScriptedPrompts::chooseJoinedMap(const JoinedMapChoice& choice) {
    shown_.push_back({ShownPrompt::Kind::JoinedMapChoice, choice.fileName, {}, choice.maps});
    if (chosenMaps_.empty()) throw std::logic_error("no scripted answer to a joined map choice");
    const std::optional<int> answer = chosenMaps_.front();
    chosenMaps_.pop_front();
    return answer;
}

std::optional<kvo::ReachModel> ScriptedPrompts::askGameParameters(const kvo::ReachModel& current) {
    shown_.push_back({ShownPrompt::Kind::GameParameters, {}, {}, {}, current});
    if (gameParameters_.empty()) throw std::logic_error("no scripted answer to the game's numbers");
    std::optional<kvo::ReachModel> answer = gameParameters_.front();
    gameParameters_.pop_front();
    return answer;
}

} // namespace kvo::ui
