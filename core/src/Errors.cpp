#include "kvo/Errors.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace kvo {

namespace {

std::string conversionText(char offending) {
    std::string text("'");
    text += offending;
    text += "' is not a valid integer value";
    return text;
}

// A file that is missing where its folder is missing too is "Path not found".
bool folderPartMissing(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return false;
    std::error_code ec;
    return !std::filesystem::is_directory(parent, ec);
}

} // namespace

ConversionError::ConversionError(char offending)
    : EditorError(conversionText(offending)), offending_(offending) {}

InOutError inOutErrorFor(int err, const std::string& path) {
    switch (err) {
    case ENOENT:
        return folderPartMissing(path) ? InOutError("Path not found", err)
                                       : InOutError("File not found", err);
    case ENOTDIR:
        return InOutError("Path not found", err);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return InOutError("File access denied", err);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return InOutError("Disk full", err);
    default:
        return InOutError(std::string("I/O error ").append(std::to_string(err)), err);
    }
}

} // namespace kvo
