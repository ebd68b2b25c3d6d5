#include "LockedTarget.h"

#include "SaveBeside.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kvo::detail {

LockedTarget::~LockedTarget() {
    if (fd_ >= 0) ::close(fd_);
}

int LockedTarget::lock(const std::filesystem::path& target, const LockDeadline& deadline) {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    path_ = target;
    fd_ = ::open(target.c_str(), O_RDWR | kFlags);
    readable_ = fd_ >= 0;
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(target.c_str(), O_WRONLY | kFlags);
    if (fd_ < 0) return errno;
    if (const int err = deadline.lockExclusively(fd_)) return err;
    if (::fstat(fd_, &status_) != 0) return errno;
    return S_ISREG(status_.st_mode) && namesFileOf(target, fd_) ? 0 : kMoved;
}

} // namespace kvo::detail
