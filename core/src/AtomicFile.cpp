#include "kvo/AtomicFile.h"

#include "kvo/Errors.h"
#include "kvo/TextFile.h"

#include "AccessRules.h"
#include "FileBytes.h"
#include "InPlaceRewrite.h"
#include "LockDeadline.h"
#include "LockedTarget.h"
#include "SaveBeside.h"

#include <cerrno>
#include <sys/stat.h>

namespace kvo {

namespace {

using detail::InPlaceRewrite;
using detail::LockDeadline;
using detail::LockedTarget;
using detail::Naming;
namespace fs = std::filesystem;

using detail::backupLeftBeside;
using detail::saveFailure;

void refuseAfterInterruptedSave(const fs::path& target) {
    if (backupLeftBeside(target))
        throw InterruptedSaveError(detail::backupPathFor(target).string(),
                                   InterruptedSaveError::FoundBy::Save);
}

// A device or a pipe is written to, never renamed over. It is opened by the name given: a name
// such as /dev/stdout leads to a pipe through links that name no path.
void writeToPipeOrDevice(const std::string& path, const ContentMaker& makeContent) {
    const std::string content = makeContent(EarlierFile(EarlierFile::Kind::PipeOrDevice, path));
    TextFileWriter device(path);
    device.writeString(content);
    device.close();
}

// A missing target is created by giving the new file its name unless another save has just
// created it; false then, so the save starts over with what that save wrote.
bool createTarget(const std::string& path, const fs::path& target, const ContentMaker& makeContent,
                  const LockDeadline& deadline) {
    refuseAfterInterruptedSave(target);
    const std::string content = makeContent(EarlierFile(EarlierFile::Kind::Missing, path));
    const int err = detail::writeBeside(
        target, target, Naming::KeepExisting, 0666, content, [](int) { return 0; }, deadline);
    if (err == EEXIST) return false;
    if (err) throw saveFailure(err, path);
    return true;
}

// Renaming over a hard-linked file would part it from its other names, so such a file is
// rewritten in place or not at all.
void rewriteHardLinked(const std::string& path, const LockedTarget& locked,
                       const std::string& content, const LockDeadline& deadline) {
    const std::string inPlace = "the file has other hard links, so it is rewritten in place, and ";
    switch (detail::rewriteInPlace(path, locked, content, deadline)) {
    case InPlaceRewrite::Done:
        return;
    case InPlaceRewrite::EarlierUnreadable:
        throw inOutErrorFor(EACCES, path,
                            inPlace + "its earlier content, which is kept meanwhile, cannot be "
                                      "read; nothing was written");
    case InPlaceRewrite::EarlierTooLarge:
        throw inOutErrorFor(EACCES, path,
                            inPlace + "at over 4 MiB it is too large to keep meanwhile; nothing "
                                      "was written");
    }
}

void replaceLockedTarget(const std::string& path, const fs::path& target,
                         const LockedTarget& locked, const std::string& content,
                         const LockDeadline& deadline) {
    if (locked.status().st_nlink > 1) return rewriteHardLinked(path, locked, content, deadline);
    // The content is synced before the rename, so after a crash the folder names the earlier
    // file or the new one, each whole; the folder itself is not synced (a second journal commit
    // that would only make the rename survive a crash sooner).
    const int err = detail::writeBeside(
        target, target, Naming::Replace, 0600, content,
        [&](int fd) { return detail::takeAccessOf(locked, fd); }, deadline);
    // A file whose access a new file cannot take over is rewritten in place, keeping it.
    if (err == detail::kNotPrepared) {
        if (detail::rewriteInPlace(path, locked, content, deadline) == InPlaceRewrite::Done) return;
        throw InOutError("The file's access rules (access control list, extended attributes) "
                         "cannot be given to its new content; it was left as it was",
                         EPERM);
    }
    if (err) throw saveFailure(err, path);
}

// One attempt at the save; false when another save replaced the target meanwhile, so that the
// content must be made again from what stands there now.
bool saveOnce(const std::string& path, const ContentMaker& makeContent,
              const LockDeadline& deadline) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        writeToPipeOrDevice(path, makeContent);
        return true;
    }
    const fs::path target = detail::finalTarget(path);
    LockedTarget locked;
    const int err = locked.lock(target, deadline);
    if (err == LockedTarget::kMoved) return false;
    if (err == ENOENT) return createTarget(path, target, makeContent, deadline);
    if (err) throw saveFailure(err, path);
    refuseAfterInterruptedSave(target);
    const EarlierFile earlier(EarlierFile::Kind::RegularFile, path,
                              locked.readable() ? locked.fd() : -1);
    replaceLockedTarget(path, target, locked, makeContent(earlier), deadline);
    return true;
}

} // namespace

std::optional<std::string> EarlierFile::content(std::size_t limit) const {
    if (kind_ == Kind::Missing) return std::string();
    if (fd_ < 0) throw inOutErrorFor(EACCES, path_);
    int err = 0;
    std::optional<std::string> bytes = detail::readAtMost(fd_, limit, err);
    if (err) throw inOutErrorFor(err, path_);
    return bytes;
}

// Other saves replacing the target meanwhile make the save start over, until the deadline.
void updateFileContent(const std::string& path, const ContentMaker& makeContent,
                       const LockWait& wait) {
    const LockDeadline deadline(wait);
    while (!saveOnce(path, makeContent, deadline))
        if (deadline.passed()) throw saveFailure(EWOULDBLOCK, path);
}

void replaceFileContent(const std::string& path, const std::string& content, const LockWait& wait) {
    updateFileContent(
        path, [&](const EarlierFile&) { return content; }, wait);
}

void reportInterruptedSave(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const fs::path target = detail::finalTarget(path);
    if (backupLeftBeside(target))
        throw InterruptedSaveError(detail::backupPathFor(target).string(),
                                   InterruptedSaveError::FoundBy::Read);
}

} // namespace kvo
