#include "kvo/Errors.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace kvo {

namespace {

// Code points of the Windows-1252 bytes 0x80 ... 0x9F; the five unassigned bytes keep their
// C1 control value, as the system's own conversion does.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A byte of the map file as the Windows-1252 character it stands for, in UTF-8, so that every
// error text is valid UTF-8.
std::string windows1252AsUtf8(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    const char32_t cp = b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : b;
    std::string utf8;
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return utf8;
}

std::string conversionText(char offending) {
    std::string text("'");
    text += windows1252AsUtf8(offending);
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

std::string interruptedSaveText(const std::string& backup, InterruptedSaveError::FoundBy foundBy) {
    const std::string found =
        "An interrupted save left the earlier content of this file in " + backup;
    return foundBy == InterruptedSaveError::FoundBy::Read
               ? found + "; delete that copy once it is no longer needed"
               : found + "; nothing was written. Delete that copy once it is no longer needed, "
                         "then save again";
}

// The run-time library's wording of errno `err`.
std::string wordingFor(int err, const std::string& path) {
    switch (err) {
    case ENOENT:
        return folderPartMissing(path) ? "Path not found" : "File not found";
    case ENOTDIR:
        return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(err);
    }
}

} // namespace

InterruptedSaveError::InterruptedSaveError(const std::string& backup, FoundBy foundBy)
    : EditorError(interruptedSaveText(backup, foundBy)), backup_(backup) {}

ConversionError::ConversionError(char offending)
    : EditorError(conversionText(offending)), offending_(offending) {}

InOutError inOutErrorFor(int err, const std::string& path, const std::string& reason) {
    return InOutError(wordingFor(err, path), err, reason);
}

} // namespace kvo
