#include "reach/GameParameters.h"

#include <optional>
#include <string>

namespace kvo::ui {
namespace {

constexpr char kJumpHeight[] = "AlturaDoPulo";
constexpr char kJumpLength[] = "DistanciaDoPulo";
constexpr char kPlayerHeight[] = "AlturaDoJogador";
constexpr char kStartColumn[] = "ColunaInicial";

// The key's value as a whole number within `range`, or nothing.
std::optional<int> numberAt(const kvo::SettingsStore& settings, const char* key,
                            kvo::ReachModel::Range range) {
    return range.read(settings.read(kGameSection, key));
}

} // namespace

kvo::ReachModel readGameParameters(const kvo::SettingsStore& settings) {
    kvo::ReachModel model;
    const struct {
        const char* key;
        int kvo::ReachModel::*number;
        kvo::ReachModel::Range range;
    } numbers[] = {
        {kJumpHeight, &kvo::ReachModel::jumpHeight, kvo::ReachModel::kJumpHeights},
        {kJumpLength, &kvo::ReachModel::jumpLength, kvo::ReachModel::kJumpLengths},
        {kPlayerHeight, &kvo::ReachModel::playerHeight, kvo::ReachModel::kPlayerHeights},
    };
    for (const auto& n : numbers)
        if (const std::optional<int> value = numberAt(settings, n.key, n.range))
            model.*n.number = *value;
    if (const std::optional<int> column = numberAt(settings, kStartColumn, kStartColumns))
        model.startColumn = *column - 1;
    return model;
}

void writeGameParameters(kvo::SettingsStore& settings, const kvo::ReachModel& model) {
    settings.write(kGameSection, kJumpHeight, std::to_string(model.jumpHeight));
    settings.write(kGameSection, kJumpLength, std::to_string(model.jumpLength));
    settings.write(kGameSection, kPlayerHeight, std::to_string(model.playerHeight));
    settings.write(kGameSection, kStartColumn, std::to_string(model.startColumn.value_or(-1) + 1));
}

} // namespace kvo::ui
