#include "LockedTarget.h"

#include "SaveBeside.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kvo::detail {

LockedTarget::~LockedTarget() {
    if (fd_ >= 0) ::close(fd_);
}

int LockedTarget::lock(const std::filesystem::path& target) {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    path_ = target;
    fd_ = ::open(target.c_str(), O_RDONLY | kFlags);
    readable_ = fd_ >= 0;
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(target.c_str(), O_WRONLY | kFlags);
    if (fd_ < 0 && errno == EACCES)
        return ::stat(target.c_str(), &status_) == 0 ? (S_ISREG(status_.st_mode) ? 0 : kMoved)
                                                     : errno;
    if (fd_ < 0) return errno;
    lockExclusively(fd_);
    if (::fstat(fd_, &status_) != 0) return errno;
    if (S_ISDIR(status_.st_mode)) return EISDIR;
    return S_ISREG(status_.st_mode) && namesFileOf(target, fd_) ? 0 : kMoved;
}

} // namespace kvo::detail
