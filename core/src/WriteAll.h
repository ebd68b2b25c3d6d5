#pragma once
// Writing a whole buffer to a file descriptor: a short write without an error is no success.

#include <string_view>

namespace kvo::detail {

// Writes all of `bytes`, looping over short writes and EINTR; returns 0 or the errno of the
// failure (ENOSPC for a write that took nothing).
int writeAll(int fd, std::string_view bytes);

} // namespace kvo::detail
