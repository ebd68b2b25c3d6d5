#pragma once
// Questions about the file system, asked of a path as its bytes.

#include <string>

namespace kvo {

// True when `path` names an existing file (a symbolic link is followed); a folder does not count.
bool fileExists(const std::string& path);

// True when `path` names a regular file (a symbolic link is followed): no folder, pipe or device.
bool isRegularFile(const std::string& path);

} // namespace kvo
