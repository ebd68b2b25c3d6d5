#include "InPlaceRewrite.h"

#include "FileBytes.h"
#include "SaveBeside.h"

#include "kvo/Errors.h"
#include "kvo/FileSystem.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace kvo::detail {

namespace {

// The earlier content is kept in memory as well, to put back after a failed rewrite; a larger
// file is not rewritten in place (maps and settings files are a few hundred bytes).
constexpr std::size_t kEarlierContentLimit = 4u << 20;

// Writes `bytes` over the file from its start, cuts it to their length and syncs it.
int writeOver(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
    if (const int err = writeAll(fd, bytes)) return err;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The backup belongs to the saver alone (0600): it holds what the file held, and the file's
// access rules are not copied to it. Its name is synced too, so that after a crash it is found
// beside a file that may hold part of the new content; a backup that could not be made whole
// is removed.
void writeBackup(const std::string& path, const fs::path& target, const fs::path& backup,
                 const std::string& content, const LockDeadline& deadline) {
    int err = writeBeside(
        target, backup, Naming::KeepExisting, 0600, content, [](int) { return 0; }, deadline);
    if (err == EEXIST)
        throw inOutErrorFor(EACCES, path,
                            backup.string() + ", " + fileKindAt(backup.string()) +
                                ", stands where the earlier content is kept while the file is "
                                "rewritten in place; nothing was written. Remove it, then "
                                "save again");
    if (err) throw inOutErrorFor(err, path);
    err = syncFolder(folderOf(target));
    if (err && ::unlink(backup.c_str()) == 0) throw inOutErrorFor(err, path);
    if (err)
        throw inOutErrorFor(err, path,
                            "nothing was written, but the copy of the earlier content in " +
                                backup.string() +
                                " could not be removed; delete it, then save again");
}

// Removes the backup once the file holds one whole content again: `held` says which.
void removeBackup(const std::string& path, const fs::path& backup, const char* held, int err) {
    if (::unlink(backup.c_str()) == 0) {
        if (err) throw inOutErrorFor(err, path);
        return;
    }
    const int unlinkErr = errno;
    throw inOutErrorFor(err ? err : unlinkErr, path,
                        std::string("the file holds its ") + held +
                            " content, but the copy of the earlier content in " + backup.string() +
                            " could not be removed; delete it, then save again");
}

} // namespace

InPlaceRewrite rewriteInPlace(const std::string& path, const LockedTarget& locked,
                              const std::string& content, const LockDeadline& deadline) {
    if (!locked.readable()) return InPlaceRewrite::EarlierUnreadable;
    int err = 0;
    const auto earlier = readAtMost(locked.fd(), kEarlierContentLimit, err);
    if (err) throw inOutErrorFor(err, path);
    if (!earlier) return InPlaceRewrite::EarlierTooLarge;
    const fs::path backup = backupPathFor(locked.path());
    writeBackup(path, locked.path(), backup, *earlier, deadline);
    err = writeOver(locked.fd(), content);
    if (!err) {
        removeBackup(path, backup, "new", 0);
    } else if (writeOver(locked.fd(), *earlier) == 0) {
        removeBackup(path, backup, "earlier", err);
    } else {
        throw inOutErrorFor(err, path,
                            "the file may hold part of the new content; its earlier content is "
                            "kept in " +
                                backup.string());
    }
    return InPlaceRewrite::Done;
}

} // namespace kvo::detail
