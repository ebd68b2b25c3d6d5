#include "FileBytes.h"

#include <cerrno>
#include <unistd.h>

namespace kvo::detail {

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return errno;
        if (put == 0) return ENOSPC;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

std::optional<std::string> readAtMost(int fd, std::size_t limit, int& err) {
    err = 0;
    std::string bytes;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            err = errno;
            return std::nullopt;
        }
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > limit) return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace kvo::detail
