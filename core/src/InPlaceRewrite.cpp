#include "InPlaceRewrite.h"

#include "FileBytes.h"
#include "SaveBeside.h"

#include <cerrno>
#include <fcntl.h>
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
// access rules are not copied to it.
int writeBackup(const fs::path& target, const std::string& content) {
    const int err = writeBeside(target, backupPathFor(target), Naming::KeepExisting, 0600, content,
                                [](int) { return 0; });
    return err ? err : syncFolder(folderOf(target));
}

} // namespace

int rewriteInPlace(const fs::path& target, const LockedTarget& locked, const std::string& content) {
    int err = 0;
    const auto earlier =
        locked.readable() ? readAtMost(locked.fd(), kEarlierContentLimit, err) : std::nullopt;
    if (!earlier) return kInPlaceNotPossible;
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM ? kInPlaceNotPossible : errno;
    err = writeBackup(target, *earlier);
    if (!err) {
        err = writeOver(fd, content);
        // The backup goes once the file holds one whole content again.
        if (!err || writeOver(fd, *earlier) == 0) ::unlink(backupPathFor(target).c_str());
    }
    if (::close(fd) != 0 && !err) err = errno;
    return err;
}

} // namespace kvo::detail
