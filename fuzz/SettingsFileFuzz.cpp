// Reads a key from arbitrary settings bytes, writes what was read back and reads again: the
// value must come back, and a second key must read as before.
//
// Input: two name bytes (section and key, each picking one of a few names, so the fuzzer meets
// them in the file), then the file's bytes.

#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const kNames[] = {"a", "A", "b", " a ", "Pictures", "a b", "", "1"};

std::string nameOf(std::uint8_t choice) {
    return kNames[choice % (sizeof kNames / sizeof *kNames)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const TempFolder folder;
    const std::string section = nameOf(data[0]), key = nameOf(data[1]);
    const std::string otherSection = nameOf(data[0] >> 4), otherKey = nameOf(data[1] >> 4);
    kvo::SettingsFile settings(folder.write("config", std::string(data + 2, data + size)));

    const std::string value = settings.read(section, key);
    if (value.size() > 2047) std::abort();
    const std::string other = settings.read(otherSection, otherKey);
    try {
        settings.write(section, key, value);
    } catch (const kvo::SettingsError& error) {
        // Only a value that holds a carriage return (a lone one, kept by the reader) or a file
        // beyond the settings file's size may be refused.
        const std::string expected = "Unable to write to " + settings.path();
        if (std::string(error.what()).rfind(expected, 0) != 0) std::abort();
        return 0;
    }
    if (settings.read(section, key) != value) std::abort();
    if (settings.read(otherSection, otherKey) != other) std::abort();
    return 0;
}
