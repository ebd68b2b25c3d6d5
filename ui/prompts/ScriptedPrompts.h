#pragma once
// Prompts for tests: answers confirmations and file dialogs from a script, in order, and
// records every box and dialog it was asked to show.

#include "Prompts.h"

#include <deque>
#include <optional>
#include <vector>

namespace kvo::ui {

struct ShownPrompt {
    enum class Kind { Message, Confirmation, Error, FileDialog, JoinedMapChoice, GameParameters };
    Kind kind;
    QString text;       // the box's text (the error box's after its full-stop rule); the file's
                        // name for Kind::JoinedMapChoice
    FileDialog dialog;  // for Kind::FileDialog: the dialog as it was when it was run
    QList<QImage> maps; // for Kind::JoinedMapChoice: the maps offered
    kvo::ReachModel parameters = {}; // for Kind::GameParameters: the numbers shown
};

class ScriptedPrompts : public Prompts {
public:
    void answerConfirmation(Confirmation answer) { confirmations_.push_back(answer); }
    // A file name the user accepts, or std::nullopt for Cancel.
    void answerFileDialog(std::optional<QString> fileName) { fileNames_.push_back(fileName); }
    // The number of the map the user chooses, or std::nullopt for Cancel.
    void answerJoinedMapChoice(std::optional<int> map) { chosenMaps_.push_back(map); }
    // The game's numbers the user accepts, or std::nullopt for Cancel.
    void answerGameParameters(std::optional<kvo::ReachModel> model) {
        gameParameters_.push_back(std::move(model));
    }

    const std::vector<ShownPrompt>& shown() const {
        inspected_ = true;
        return shown_;
    }
    // The texts of the prompts of one kind, in the order they were shown.
    QStringList texts(ShownPrompt::Kind kind) const;
    // Whether a test has looked at what was shown; an error box nobody looked at is unexpected.
    bool inspected() const { return inspected_; }

    void showMessage(const QString& text) override;
    // Without a scripted answer these throw std::logic_error, which a command guard turns into
    // a recorded error box, so a missing answer shows up in the test.
    Confirmation confirm(const QString& question) override;
    bool runFileDialog(FileDialog& dialog) override;
    std::optional<int> chooseJoinedMap(const JoinedMapChoice& choice) override;
    std::optional<kvo::ReachModel> askGameParameters(const kvo::ReachModel& current) override;

protected:
    void showErrorText(const QString& text) override;

private:
    std::vector<ShownPrompt> shown_;
    mutable bool inspected_ = false;
    std::deque<Confirmation> confirmations_;
    std::deque<std::optional<QString>> fileNames_;
    std::deque<std::optional<int>> chosenMaps_;
    std::deque<std::optional<kvo::ReachModel>> gameParameters_;
};

} // namespace kvo::ui
