#pragma once
// The regular file a save replaces, open and locked, so that saves of one file by several
// processes take turns: each holds the lock from reading the earlier content to its rename or
// rewrite. Locking the name would not do, since a rename gives the name another file; so a save
// that gets the lock of a file the name no longer gives starts over.

#include "LockDeadline.h"

#include <filesystem>
#include <sys/stat.h>

namespace kvo::detail {

class LockedTarget {
public:
    LockedTarget() = default;
    ~LockedTarget();
    LockedTarget(const LockedTarget&) = delete;
    LockedTarget& operator=(const LockedTarget&) = delete;

    // What lock() gives when the name gave another file, or a pipe or a device, once locked.
    static constexpr int kMoved = -4;

    // Opens `target` for writing, and for reading where the process may, and locks it, waiting
    // for another that holds it until `deadline`. Returns 0, ENOENT for a missing target,
    // kMoved, or the errno of the failure: EACCES for a file the process may not write (a
    // save must not replace what its user protected, though its folder would let a rename
    // through), EISDIR for a folder, EWOULDBLOCK for a lock held past the deadline.
    int lock(const std::filesystem::path& target, const LockDeadline& deadline);

    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_; }
    // Whether the earlier content can be read through fd() (a file may be writable only).
    bool readable() const { return readable_; }
    const struct stat& status() const { return status_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool readable_ = false;
    struct stat status_ {};
};

} // namespace kvo::detail
