#include "LockDeadline.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace kvo::detail {

namespace {

// The first pause is short, as another save holds a file for a few milliseconds; later ones
// grow to this, so a long wait costs little.
constexpr std::chrono::milliseconds kLongestPause{10};

} // namespace

int LockDeadline::lockExclusively(int fd) const {
    std::chrono::milliseconds pause{1};
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return 0;
        if (passed()) return EWOULDBLOCK;
        if (wait_.meanwhile)
            wait_.meanwhile(pause);
        else
            std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
    return 0;
}

InOutError saveFailure(int err, const std::string& path) {
    return err == EWOULDBLOCK ? inOutErrorFor(err, path, "another program holds the file")
                              : inOutErrorFor(err, path);
}

} // namespace kvo::detail
