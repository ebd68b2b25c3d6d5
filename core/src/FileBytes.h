#pragma once
// Whole buffers to and from a file descriptor: a short write without an error is no success,
// and a read takes no more than it was asked for.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvo::detail {

// Writes all of `bytes`, looping over short writes and EINTR; returns 0 or the errno of the
// failure (ENOSPC for a write that took nothing).
int writeAll(int fd, std::string_view bytes);

// The whole content of `fd` from its start; nothing when it holds more than `limit` bytes, or
// when a read fails (then `err` is its errno, else 0).
std::optional<std::string> readAtMost(int fd, std::size_t limit, int& err);

} // namespace kvo::detail
