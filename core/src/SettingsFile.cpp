#include "kvo/SettingsFile.h"

#include "kvo/Errors.h"

namespace kvo {

std::string SettingsFile::read(std::string_view, std::string_view) const { return {}; }

void SettingsFile::write(std::string_view, std::string_view, std::string_view) {
    throw SettingsError("Unable to write to " + path_);
}

} // namespace kvo
