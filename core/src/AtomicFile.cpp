#include "kvo/AtomicFile.h"

#include "kvo/Errors.h"
#include "kvo/TextFile.h"

#include "AccessRules.h"
#include "FileBytes.h"
#include "InPlaceRewrite.h"
#include "LockedTarget.h"
#include "SaveBeside.h"

#include <cerrno>
#include <sys/stat.h>

namespace kvo {

namespace {

using detail::LockedTarget;
using detail::Naming;
namespace fs = std::filesystem;

// How often a save starts over because other saves keep replacing the target meanwhile.
constexpr int kSaveAttempts = 100;

void refuseAfterInterruptedSave(const fs::path& target) {
    const fs::path backup = detail::backupPathFor(target);
    struct stat st {};
    if (::lstat(backup.c_str(), &st) == 0)
        throw InterruptedSaveError(backup.string(), InterruptedSaveError::FoundBy::Save);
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
bool createTarget(const std::string& path, const fs::path& target,
                  const ContentMaker& makeContent) {
    refuseAfterInterruptedSave(target);
    const std::string content = makeContent(EarlierFile(EarlierFile::Kind::Missing, path));
    const int err = detail::writeBeside(target, target, Naming::KeepExisting, 0666, content,
                                        [](int) { return 0; });
    if (err == EEXIST) return false;
    if (err) throw inOutErrorFor(err, path);
    return true;
}

void replaceLockedTarget(const std::string& path, const fs::path& target,
                         const LockedTarget& locked, const std::string& content) {
    if (locked.status().st_nlink > 1) {
        // Renaming over a hard-linked file would part it from its other names.
        const int err = detail::rewriteInPlace(target, locked, content);
        if (err == 0) return;
        if (err != detail::kInPlaceNotPossible) throw inOutErrorFor(err, path);
    }
    // The content is synced before the rename, so after a crash the folder names the earlier
    // file or the new one, each whole; the folder itself is not synced (a second journal commit
    // that would only make the rename survive a crash sooner).
    int err = detail::writeBeside(target, target, Naming::Replace, 0600, content,
                                  [&](int fd) { return detail::takeAccessOf(locked, fd); });
    // A file whose access a new file cannot take over is rewritten in place, keeping it.
    if (err == detail::kNotPrepared) err = detail::rewriteInPlace(target, locked, content);
    if (err == detail::kInPlaceNotPossible)
        throw InOutError("The file's access rules (access control list, extended attributes) "
                         "cannot be given to its new content; it was left as it was",
                         EPERM);
    if (err) throw inOutErrorFor(err, path);
}

// One attempt at the save; false when another save replaced the target meanwhile, so that the
// content must be made again from what stands there now.
bool saveOnce(const std::string& path, const ContentMaker& makeContent) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        writeToPipeOrDevice(path, makeContent);
        return true;
    }
    const fs::path target = detail::finalTarget(path);
    LockedTarget locked;
    const int err = locked.lock(target);
    if (err == LockedTarget::kMoved) return false;
    if (err == ENOENT) return createTarget(path, target, makeContent);
    if (err) throw inOutErrorFor(err, path);
    refuseAfterInterruptedSave(target);
    const EarlierFile earlier(EarlierFile::Kind::RegularFile, path,
                              locked.readable() ? locked.fd() : -1);
    replaceLockedTarget(path, target, locked, makeContent(earlier));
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

void updateFileContent(const std::string& path, const ContentMaker& makeContent) {
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt)
        if (saveOnce(path, makeContent)) return;
    throw inOutErrorFor(EAGAIN, path);
}

void replaceFileContent(const std::string& path, const std::string& content) {
    updateFileContent(path, [&](const EarlierFile&) { return content; });
}

void reportInterruptedSave(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const fs::path backup = detail::backupPathFor(detail::finalTarget(path));
    if (::lstat(backup.c_str(), &st) == 0)
        throw InterruptedSaveError(backup.string(), InterruptedSaveError::FoundBy::Read);
}

} // namespace kvo
