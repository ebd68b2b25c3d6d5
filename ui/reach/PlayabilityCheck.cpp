#include "reach/PlayabilityCheck.h"

#include "document/MapDocument.h"
#include "reach/GameParameters.h"
#include "reach/PlayabilityVerdict.h"
#include "status/StatusRow.h"

namespace kvo::ui {

PlayabilityCheck::PlayabilityCheck(const MapDocument& document, kvo::SettingsStore& settings,
                                   StatusRow& status)
    : document_(document), settings_(settings), status_(status) {
    const auto checkWhileOn = [this] {
        if (on_) check();
    };
    connect(&document_, &MapDocument::cellsChanged, this, checkWhileOn);
    connect(&document_, &MapDocument::currentFileChanged, this, checkWhileOn);
}

void PlayabilityCheck::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on_)
        check();
    else
        show(std::nullopt, QString());
    emit switched(on_);
}

const kvo::ReachModel& PlayabilityCheck::model() {
    if (!model_) model_ = readGameParameters(settings_);
    return *model_;
}

void PlayabilityCheck::setModel(const kvo::ReachModel& model) {
    model_ = model;
    if (on_) check();
    writeGameParameters(settings_, model);
}

void PlayabilityCheck::check() {
    const kvo::ReachModel& numbers = model();
    const kvo::MapSize& size = document_.grid().size();
    const QString alone = checkedAloneNote(document_.currentFile(), size);
    if (numbers.startColumn && *numbers.startColumn >= size.columns())
        return show(std::nullopt, startBeyondMapVerdict(*numbers.startColumn) + alone);
    kvo::Reach reach = kvo::checkReach(kvo::levelTilesOf(document_.grid()), numbers);
    const QString verdict = playabilityVerdict(reach, numbers, size) + alone;
    show(std::move(reach), verdict);
}

void PlayabilityCheck::show(std::optional<kvo::Reach> reach, const QString& verdict) {
    reach_ = std::move(reach);
    verdict_ = verdict;
    status_.setPart(StatusPart::Playability, verdict_);
    emit checked();
}

} // namespace kvo::ui
