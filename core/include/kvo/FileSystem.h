#pragma once
// Questions about the file system, asked of a path as its bytes.

#include <string>

namespace kvo {

// True when `path` names an existing file (a symbolic link is followed); a folder does not count.
bool fileExists(const std::string& path);

// True when `path` names a regular file (a symbolic link is followed): no folder, pipe or device.
bool isRegularFile(const std::string& path);

// What stands at `path`, as a message names it: "a folder", "a pipe", "a device", "a socket",
// "a symbolic link", "a symbolic link that leads nowhere" or "a file"; "nothing" where nothing
// does. A symbolic link is not followed.
std::string fileKindAt(const std::string& path);

} // namespace kvo
