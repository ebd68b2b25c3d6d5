#pragma once
// Typed errors of the editor. Each what() is the exact text the user sees in the error box,
// in UTF-8.

#include <stdexcept>
#include <string>

namespace kvo {

// Base of every error the command guard turns into an error box.
class EditorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failing call of the text-file layer, with the run-time library's wording
// ("File not found", "Disk full", "I/O error 5", ...) and the system's error number; where the
// wording alone would mislead, the reason follows it after a colon ("I/O error 11: another
// program holds the file").
class InOutError : public EditorError {
public:
    InOutError(const std::string& message, int code, const std::string& reason = {})
        : EditorError(reason.empty() ? message : message + ": " + reason), code_(code),
          reason_(reason) {}
    int code() const noexcept { return code_; }
    // The text after the wording; empty where the wording says it all.
    const std::string& reason() const noexcept { return reason_; }

private:
    int code_;
    std::string reason_;
};

// A character that is not a tile character: "'%s' is not a valid integer value", a byte above
// 0x7F shown as the Windows-1252 character it stands for (UTF-8 like every error text).
class ConversionError : public EditorError {
public:
    explicit ConversionError(char offending);
    char offending() const noexcept { return offending_; }

private:
    char offending_;
};

// A picture file that cannot be loaded: "Unknown picture file extension (.%s)", "Bitmap image
// is not valid", "JPEG error #%d", "Icon image is not valid", "Metafile is not valid",
// "Cannot open file %s".
class PictureError : public EditorError {
public:
    using EditorError::EditorError;
};

// The settings file cannot be written: "Unable to write to %s", with the reason after a colon
// where the file or the value is the cause.
class SettingsError : public EditorError {
public:
    using EditorError::EditorError;
};

// A save killed while it rewrote a file in place left the file's earlier content in a backup
// beside it; every read and save of the file says so until the backup is deleted:
// "An interrupted save left the earlier content of this file in %s; delete that copy once it
// is no longer needed", or for a save "An interrupted save left the earlier content of this
// file in %s; nothing was written. Delete that copy once it is no longer needed, then save
// again".
class InterruptedSaveError : public EditorError {
public:
    enum class FoundBy { Read, Save };
    InterruptedSaveError(const std::string& backup, FoundBy foundBy);
    const std::string& backup() const noexcept { return backup_; }

private:
    std::string backup_;
};

// Builds the input/output error for errno `err` raised while working on `path`, with `reason`
// after the wording where one is given. ENOENT is "Path not found" when a folder of the path is
// missing.
InOutError inOutErrorFor(int err, const std::string& path, const std::string& reason = {});

} // namespace kvo
