#include "kvo/AtomicFile.h"

#include "kvo/Errors.h"
#include "kvo/TextFile.h"

#include "WriteAll.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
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
    for (int i = 0; i < 8; ++i) suffix += digits[entropy() % 36];
    std::string name(".");
    name.append(target.filename().string()).append(".").append(suffix).append(".tmp");
    return (target.parent_path() / name).string();
}

// Creates a fresh temporary file beside the target, with the target's permission bits.
int createTemporary(const fs::path& target, const struct stat* existing, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryNameBeside(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (existing) ::fchmod(fd, existing->st_mode & 07777);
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

// Rewrites the target in place, for a folder that takes no new file.
int rewriteInPlace(const fs::path& target, const std::string& content) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = detail::writeAll(fd, content);
    if (!err && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    return err;
}

void syncFolder(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // best effort: the rename itself has already succeeded
    ::close(fd);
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

    int createErrno = 0;
    int err = replaceThroughTemporary(target, exists ? &st : nullptr, content, createErrno);
    const bool folderRefused = createErrno == EACCES || createErrno == EPERM || createErrno == EROFS;
    if (err && folderRefused && exists && S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) == 0)
        err = rewriteInPlace(target, content);
    if (err) throw inOutErrorFor(err, path);
    syncFolder(target);
}

} // namespace kvo
