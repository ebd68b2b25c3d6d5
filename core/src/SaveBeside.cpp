#include "SaveBeside.h"

#include "FileBytes.h"

#include "kvo/Errors.h"
#include "kvo/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvo::detail {

namespace {

// How often a save tries again to take a name that other saves keep taking.
constexpr int kNamingAttempts = 100;

std::string hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// "." + `name` + `suffix`, hidden like the files editors keep beside the ones they save.
std::string hiddenName(std::string_view name, std::string_view suffix) {
    std::string hidden(1, '.');
    hidden.append(name).append(suffix);
    return hidden;
}

fs::path besideTarget(const fs::path& target, std::string_view suffix) {
    const std::string name = target.filename().string();
    std::string beside = hiddenName(name, suffix);
    if (beside.size() > NAME_MAX) {
        std::string hashed(1, '~');
        hashed.append(hashOf(name)).append(suffix);
        std::size_t keep = NAME_MAX - 1 - hashed.size();
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep; // not within a UTF-8 sequence
        beside = hiddenName(std::string_view(name).substr(0, keep), hashed);
    }
    return target.parent_path() / beside;
}

// Refuses the save for what stands at the temporary name `name` and cannot be removed.
[[noreturn]] void refuseInTheWay(int err, const fs::path& name) {
    throw inOutErrorFor(err, name.string(),
                        name.string() + ", " + fileKindAt(name.string()) +
                            ", stands where the new content goes before it takes the file's "
                            "name; nothing was written. Remove it, then save again");
}

// Removes what stands at a temporary name unless a live save holds it. Every save holds the
// lock of its new file while the file has that name, so one that can be locked was left by a
// killed save; a save that is still at work is waited for, until the deadline. A folder, or a
// file this user may not remove, refuses the save, naming it.
void removeLeftover(const fs::path& name, const LockDeadline& deadline) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;
        // A symbolic link, or a file this user may not open: nothing to wait for.
        if (::unlink(name.c_str()) == 0 || errno == ENOENT) return;
        refuseInTheWay(errno, name);
    }
    struct stat st {};
    int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (!err && deadline.lockExclusively(fd) != 0) {
        ::close(fd);
        throw inOutErrorFor(EWOULDBLOCK, name.string(), "another program holds " + name.string());
    }
    if (!err && namesFileOf(name, fd) && ::unlink(name.c_str()) != 0 && errno != ENOENT)
        err = errno;
    ::close(fd);
    if (err) refuseInTheWay(err, name);
}

// Renames `from` to `to` unless `to` exists (EEXIST), by the best means the file system has.
int renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return errno;
    // A file system without hard links: the test and the rename are two steps.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A new file in the folder of a target, locked while it lives; it goes with it unless it has
// been given its name.
class NewFile {
public:
    NewFile(fs::path target, const LockDeadline& deadline)
        : target_(std::move(target)), deadline_(deadline) {}
    ~NewFile() {
        if (fd_ < 0) return;
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
        ::close(fd_);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return fd_; }
    bool anonymous() const { return temporary_.empty(); }

    int createAnonymous(mode_t mode) {
        fd_ = ::open(folderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd_ < 0) return errno;
        return deadline_.lockExclusively(fd_);
    }

    // Takes the target's temporary name for a new file, removing what a killed save left there.
    int createNamed(mode_t mode) {
        const fs::path name = temporaryPathFor(target_);
        for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
            const int fd =
                ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0 && errno != EEXIST) return errno;
            if (fd < 0) {
                removeLeftover(name, deadline_);
                continue;
            }
            if (deadline_.lockExclusively(fd) != 0) { // another program holds the new file
                if (namesFileOf(name, fd)) ::unlink(name.c_str());
                ::close(fd);
                return EWOULDBLOCK;
            }
            // Between the creation and the lock another save may have taken it for a leftover.
            if (namesFileOf(name, fd)) {
                fd_ = fd;
                temporary_ = name;
                return 0;
            }
            ::close(fd);
        }
        return EEXIST;
    }

    // Gives the file the name `name`; kNotNamed when an anonymous file cannot be linked into
    // its folder (no /proc, say), so that a named one must be made.
    int giveName(const fs::path& name, Naming naming) {
        if (anonymous() && naming == Naming::KeepExisting) {
            const int err = linkAnonymous(name);
            return err == 0 || err == EEXIST ? err : kNotNamed;
        }
        if (anonymous()) {
            // No call links a file over another: it takes the temporary name first.
            if (const int err = linkAtTemporaryName()) return err;
        }
        const int err = naming == Naming::Replace
                            ? (::rename(temporary_.c_str(), name.c_str()) == 0 ? 0 : errno)
                            : renameWithoutReplacing(temporary_, name);
        if (err == 0) temporary_.clear();
        return err;
    }

    static constexpr int kNotNamed = -3;

private:
    int linkAnonymous(const fs::path& name) const {
        if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno == EEXIST) return EEXIST;
        // Without the capability AT_EMPTY_PATH needs, through the process's link to the file.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    }

    int linkAtTemporaryName() {
        const fs::path name = temporaryPathFor(target_);
        for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
            const int err = linkAnonymous(name);
            if (err == 0) {
                temporary_ = name;
                return 0;
            }
            if (err != EEXIST) return kNotNamed;
            removeLeftover(name, deadline_);
        }
        return EEXIST;
    }

    fs::path target_;
    const LockDeadline& deadline_;
    int fd_ = -1;
    fs::path temporary_; // the name it has until it is given its own; empty while anonymous
};

// One way of making the new file: anonymous or named. Returns 0, an errno, kNotPrepared, or
// NewFile::kNotNamed when an anonymous file could be made but not named.
int writeBesideOnce(bool anonymous, const fs::path& target, const fs::path& name, Naming naming,
                    mode_t mode, std::string_view content,
                    const std::function<int(int fd)>& prepare, const LockDeadline& deadline) {
    NewFile file(target, deadline);
    if (const int err = anonymous ? file.createAnonymous(mode) : file.createNamed(mode))
        return anonymous ? NewFile::kNotNamed : err;
    if (const int err = prepare(file.fd())) return err;
    if (const int err = writeAll(file.fd(), content)) return err;
    if (::fsync(file.fd()) != 0) return errno;
    return file.giveName(name, naming);
}

} // namespace

fs::path finalTarget(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
        fs::path next = fs::read_symlink(current, ec);
        if (ec) return current;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw inOutErrorFor(ELOOP, path);
}

fs::path temporaryPathFor(const fs::path& target) { return besideTarget(target, ".kvo-temp"); }

fs::path backupPathFor(const fs::path& target) { return besideTarget(target, ".kvo-backup"); }

bool backupLeftBeside(const fs::path& target) {
    struct stat st {};
    return ::lstat(backupPathFor(target).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int writeBeside(const fs::path& target, const fs::path& name, Naming naming, mode_t mode,
                std::string_view content, const std::function<int(int fd)>& prepare,
                const LockDeadline& deadline) {
    const int err = writeBesideOnce(true, target, name, naming, mode, content, prepare, deadline);
    if (err != NewFile::kNotNamed) return err;
    return writeBesideOnce(false, target, name, naming, mode, content, prepare, deadline);
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

int syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return err;
}

bool namesFileOf(const fs::path& path, int fd) {
    struct stat named {
    }, open{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace kvo::detail
