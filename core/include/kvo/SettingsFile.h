#pragma once
// The settings file "config", in the INI format, read and written as the private-profile
// functions do: every read goes to the file, every write changes it at once. Where it is kept is
// SettingsFolder's choice.

#include "kvo/LockWait.h"

#include <string>
#include <string_view>

namespace kvo {

// Whether the settings file can hold `value`: a line break would end its entry and start lines
// of the value's own making, so a write of such a value throws SettingsError.
inline bool settingsCanHold(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

// What the recent files list and the tile pictures need of the settings: a key's value by
// section and key, and writing one. Tests of those may hand in a store of their own.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value, at most 2047 characters; the empty text for a missing file, section or key,
    // and for a file that cannot be read or is longer than 1 MiB (a write to it fails).
    virtual std::string read(std::string_view section, std::string_view key) const = 0;
    // Creates the file, the section and the key as needed; throws SettingsError on failure:
    // "Unable to write to %s", followed by the reason where the file is the cause (a pipe or a
    // device, a file over 1 MiB, the backup of an interrupted save, a value with a line break,
    // another program holding the file, what stands in a save's way beside it).
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// Where a settings file is kept.
struct SettingsPlace {
    // The file read and written.
    std::string path;
    // A file of defaults (a system-wide one), read in place of `path` while that does not exist
    // and copied into it by its first write; none when empty.
    std::string defaults;
    // Whether the first write makes the missing folders that `path` lies in (mode 0700).
    bool makesFolders = false;
};

class SettingsFile : public SettingsStore {
public:
    // Touches no file and cannot fail. A write waits for another program's lock on the file
    // as `wait` says.
    explicit SettingsFile(std::string path, LockWait wait = {})
        : place_{std::move(path), {}, false}, wait_(std::move(wait)) {}
    explicit SettingsFile(SettingsPlace place, LockWait wait = {})
        : place_(std::move(place)), wait_(std::move(wait)) {}

    const std::string& path() const { return place_.path; }

    std::string read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    SettingsPlace place_;
    LockWait wait_;
};

// The settings file's name.
inline constexpr char kSettingsFileName[] = "config";

} // namespace kvo
