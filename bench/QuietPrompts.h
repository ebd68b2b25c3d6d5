#pragma once
// Prompts and a web browser for the benchmarks: nothing is shown, and nothing recorded.

#include "UrlOpener.h"
#include "prompts/Prompts.h"

namespace bench {

class NoUrlOpener final : public kvo::ui::UrlOpener {
public:
    void open(const QString&) override {}
};

// Boxes shown to nobody: a question which map to open answers the whole level; a file dialog,
// a number question or the game's numbers are cancelled.
class QuietPrompts final : public kvo::ui::Prompts {
public:
    void showMessage(const QString&) override {}
    kvo::ui::Confirmation confirm(const QString&) override { return kvo::ui::Confirmation::Yes; }
    bool runFileDialog(kvo::ui::FileDialog&) override { return false; }
    std::optional<int> chooseJoinedMap(const kvo::ui::JoinedMapChoice&) override {
        return kWholeLevel;
    }
    std::optional<int> askNumber(const kvo::ui::NumberQuestion&) override { return {}; }
    std::optional<kvo::ReachModel> askGameParameters(const kvo::ReachModel&) override {
        return {};
    }

protected:
    void showErrorText(const QString&) override {}
};

} // namespace bench
