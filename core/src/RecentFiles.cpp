#include "kvo/RecentFiles.h"

#include "kvo/SettingsFile.h"

#include <algorithm>

namespace kvo {
namespace {

std::string keyOf(std::size_t slot) { return std::to_string(slot); }

} // namespace

bool RecentFiles::push(const std::string& path) {
    if (path == slots_[0] || !settingsCanHold(path)) return false;
    std::shift_right(slots_.begin(), slots_.end(), 1);
    slots_[0] = path;
    return true;
}

void RecentFiles::store(SettingsStore& settings) {
    settings.write(kSection, keyOf(0), slots_[0]);
    for (std::size_t k = 1; k < slots_.size(); ++k) {
        const auto newer = slots_.begin() + static_cast<std::ptrdiff_t>(k);
        if (std::find(slots_.begin(), newer, slots_[k]) == newer) {
            settings.write(kSection, keyOf(k), slots_[k]);
        } else {
            settings.write(kSection, keyOf(k), "");
            slots_[k].clear();
        }
    }
}

void RecentFiles::load(const SettingsStore& settings) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = settings.read(kSection, keyOf(i));
}

} // namespace kvo
