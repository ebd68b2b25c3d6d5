#pragma once
// Replacing a file's whole content so that neither a failure nor a killed process damages the
// earlier file, and saves of one file by several processes at once take turns.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace kvo {

// The file a save is about to replace, as it stands while the save holds it.
class EarlierFile {
public:
    enum class Kind { Missing, RegularFile, PipeOrDevice };

    EarlierFile(Kind kind, std::string path, int fd = -1) noexcept
        : kind_(kind), path_(std::move(path)), fd_(fd) {}

    Kind kind() const { return kind_; }
    // A regular file's whole content, nothing when it holds more than `limit` bytes; the empty
    // text for a missing file. Throws InOutError when it cannot be read (a pipe or a device is
    // not read).
    std::optional<std::string> content(std::size_t limit) const;

private:
    Kind kind_;
    std::string path_;
    int fd_;
};

using ContentMaker = std::function<std::string(const EarlierFile& earlier)>;

// Replaces the content of `path` with what `makeContent` makes of its earlier content.
//
// A regular file is locked (flock) from the reading of its earlier content to its replacement,
// so that saves of it by other processes take turns, and the content is made again after a save
// that replaced it meanwhile. A lock held by another program (any that may read the file may
// take one) is waited for as `wait` says, at most its limit for the whole save; then the save
// fails with "I/O error 11: another program holds the file", having written nothing. A file
// that the process may not write is refused ("File access denied") and left as it was, though
// its folder would let a new file be renamed over it: its user protected it.
//
// The new content goes into a new file in the target's folder, synced, then renamed over the
// target: anonymous (O_TMPFILE) until then where the file system allows, else under the target's
// one temporary name ".NAME.kvo-temp", which the next save removes when a killed save left it
// (a folder there refuses the save, naming it). The new file gets the target's permission bits,
// and its owner and group where the process may (else the group alone), its POSIX access
// control list and its extended attributes; a file whose access cannot be given so (its group
// is not the saver's to give, an attribute cannot be copied) is rewritten in place instead, or
// the save is refused with a message. A symbolic link is followed, so the link stays.
//
// A file with more than one hard link is rewritten in place, keeping its inode, or not at all
// (its earlier content cannot be read, or it is larger than the few MiB a save keeps): its
// earlier content is first written to ".NAME.kvo-backup" beside it and synced, and the backup is
// removed once the rewrite is synced or the earlier content written back after a failed
// rewrite. It stays only where the file may hold part of the new content, and the error says
// so. A backup found there (a save was killed) makes every later save of the file fail with an
// InterruptedSaveError until it is deleted; anything else at that name refuses an in-place
// rewrite, naming it. A folder that takes no new file refuses the save: without the new file or
// the backup, the earlier content would not outlive a killed save.
//
// A target that is no regular file (a device, a pipe) is written to directly. Failures throw
// InOutError; an error thrown by `makeContent` passes through. Nothing but the earlier file (or
// a backup of a killed save) is left beside the target.
void updateFileContent(const std::string& path, const ContentMaker& makeContent,
                       const LockWait& wait = {});

// updateFileContent with `content`, whatever the earlier content.
void replaceFileContent(const std::string& path, const std::string& content,
                        const LockWait& wait = {});

// Throws InterruptedSaveError (found by a read) when a save of the regular file `path` was
// killed while it rewrote it in place: a regular file stands at its backup's name.
void reportInterruptedSave(const std::string& path);

// Runs `read`, which reads `path`, then reports an interrupted save of the file, also in place
// of an error of the read: what a killed save left in the file is not the file's fault.
template <typename Read>
void readReportingInterruptedSave(const std::string& path, Read&& read) {
    try {
        read();
    } catch (const EditorError&) {
        reportInterruptedSave(path);
        throw;
    }
    reportInterruptedSave(path);
}

} // namespace kvo
