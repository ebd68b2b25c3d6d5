#pragma once
// The prompts the running editor shows: Qt's message boxes and Qt's own file dialog.

#include "Prompts.h"

namespace kvo::ui {

class QtPrompts : public Prompts {
public:
    void showMessage(const QString& text) override;
    Confirmation confirm(const QString& question) override;
    bool runFileDialog(FileDialog& dialog) override;
    std::optional<int> chooseJoinedMap(const JoinedMapChoice& choice) override;
    std::optional<kvo::ReachModel> askGameParameters(const kvo::ReachModel& current) override;

protected:
    void showErrorText(const QString& text) override;
};

} // namespace kvo::ui
