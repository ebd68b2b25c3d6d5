#pragma once
// The five map files most recently opened or saved under a new name, slot 0 the newest, kept
// in section "RECENTES" of the settings file under the keys "0" to "4". An empty string is an
// empty slot; slots may be empty between filled ones. Paths are compared byte for byte.

#include <array>
#include <string>

namespace kvo {

class SettingsStore;

class RecentFiles {
public:
    static constexpr int kSlots = 5;
    static constexpr char kSection[] = "RECENTES";

    const std::array<std::string, kSlots>& entries() const { return slots_; }
    const std::string& slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }

    // Puts `path` in front, moving the others down and dropping the oldest, unless it already
    // is the newest or is a path the settings file cannot hold (one with a line break), which
    // the list leaves out. An older copy stays until the next store. True when the list
    // changed.
    bool push(const std::string& path);
    // Writes every slot under its key; a slot equal to a newer one is written empty and emptied,
    // so each path is kept once, in its newest place. A SettingsError stops it at that key.
    void store(SettingsStore& settings);
    // Reads every slot from its key; a missing key is an empty slot.
    void load(const SettingsStore& settings);

private:
    std::array<std::string, kSlots> slots_{};
};

} // namespace kvo
