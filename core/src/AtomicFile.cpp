#include "kvo/AtomicFile.h"

#include "kvo/Errors.h"
#include "kvo/TextFile.h"

#include "WriteAll.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kvo {

namespace {

namespace fs = std::filesystem;

// Follows symbolic links to the file they finally name, so that the link itself survives.
std::string finalTarget(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return current.string();
        fs::path next = fs::read_symlink(current, ec);
        if (ec) return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw inOutErrorFor(ELOOP, path);
}

std::string temporaryNameBeside(const fs::path& target) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device entropy;
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[entropy() % 36];
    std::string name(".");
    name.append(target.filename().string()).append(".").append(suffix).append(".tmp");
    return (target.parent_path() / name).string();
}

// Gives the temporary file the target's owner and group where the process may: the owner
// needs privilege, but a user may give a file any group they are in. A group that cannot be
// kept gets the permission bits of others, so that no other group gains access. The bits come
// after the owner, since a change of owner clears the set-user-ID and set-group-ID bits.
void takeOwnerAndMode(int fd, const struct stat& existing) {
    mode_t mode = existing.st_mode & 07777;
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0)
        mode = (mode & 07707) | ((mode & 07) << 3);
    ::fchmod(fd, mode);
}

// Creates a fresh temporary file beside the target, with the target's owner, group and
// permission bits.
int createTemporary(const fs::path& target, const struct stat* existing, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryNameBeside(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (existing) takeOwnerAndMode(fd, *existing);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The whole replacement through a temporary file; returns 0 or the errno of the failure.
int replaceThroughTemporary(const fs::path& target, const struct stat* existing,
                            const std::string& content, int& createErrno) {
    std::string name;
    const int fd = createTemporary(target, existing, name);
    if (fd < 0) {
        createErrno = errno;
        return createErrno;
    }
    int err = detail::writeAll(fd, content);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(name.c_str(), target.c_str()) != 0) err = errno;
    if (err) ::unlink(name.c_str());
    return err;
}

// The in-place rewrite keeps the earlier content in memory to put it back; a larger file is
// not rewritten in place (maps and settings files are a few hundred bytes).
constexpr std::size_t kEarlierContentLimit = 4u << 20;

// What rewriteInPlace gives when it cannot keep the earlier content, having changed nothing.
constexpr int kEarlierNotKept = -1;

// Reads the whole earlier content of `fd`; false when it is unreadable or over the limit.
bool keepEarlierContent(int fd, std::string& earlier) {
    std::string chunk(64 * 1024, '\0');
    for (;;) {
        const ssize_t got =
            ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(earlier.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (earlier.size() + static_cast<std::size_t>(got) > kEarlierContentLimit) return false;
        earlier.append(chunk, 0, static_cast<std::size_t>(got));
    }
}

// Writes `bytes` over the file from its start and cuts it to their length.
int writeOver(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
    if (const int err = detail::writeAll(fd, bytes)) return err;
    return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 ? 0 : errno;
}

// Rewrites the target in place, so that its inode, and with it its other hard links, owner and
// permission bits, stays. When the rewrite fails midway (a full disk, a file-size limit), the
// earlier content is written back before the failure is reported.
int rewriteInPlace(const fs::path& target, const std::string& content) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return errno == EACCES ? kEarlierNotKept : errno;
    std::string earlier;
    if (!keepEarlierContent(fd, earlier)) {
        ::close(fd);
        return kEarlierNotKept;
    }
    int err = writeOver(fd, content);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (err && writeOver(fd, earlier) == 0) ::fsync(fd); // best effort: the failure is reported
    if (::close(fd) != 0 && !err) err = errno;
    return err;
}

} // namespace

void replaceFileContent(const std::string& path, const std::string& content) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        // A device or a pipe is written to, never renamed over. It is opened by the name given:
        // a name such as /dev/stdout leads to a pipe through links that name no path.
        TextFileWriter device(path);
        device.writeString(content);
        device.close();
        return;
    }
    const fs::path target(finalTarget(path));
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) throw inOutErrorFor(EISDIR, path);

    if (st.st_nlink > 1) {
        // Renaming over a hard-linked file would part it from its other names.
        const int err = rewriteInPlace(target, content);
        if (err == 0) return;
        if (err != kEarlierNotKept) throw inOutErrorFor(err, path);
    }

    int createErrno = 0;
    int err = replaceThroughTemporary(target, exists ? &st : nullptr, content, createErrno);
    const bool folderRefused =
        createErrno == EACCES || createErrno == EPERM || createErrno == EROFS;
    if (err && folderRefused && exists && st.st_nlink == 1 && ::access(target.c_str(), W_OK) == 0) {
        err = rewriteInPlace(target, content);
        if (err == kEarlierNotKept) err = createErrno;
    }
    // The content is synced before the rename, so after a crash the folder names the earlier
    // file or the new one, each whole; the folder itself is not synced (a second journal commit
    // that would only make the rename survive a crash sooner).
    if (err) throw inOutErrorFor(err, path);
}

} // namespace kvo
