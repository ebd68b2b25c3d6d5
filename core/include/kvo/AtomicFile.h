#pragma once
// Replacing a file's whole content so that a failure never damages the earlier file.

#include <string>

namespace kvo {

// Writes `content` to a temporary file in the target's folder, syncs it and renames it over
// `path`, keeping the target's permission bits; a symbolic link is followed, so the link stays
// a link. When the folder takes no new file but the target is writable, writes in place; a
// target that is no regular file (a device, a pipe) is written to directly.
// Failures throw InOutError; the temporary file is removed and the earlier file stays as it was.
void replaceFileContent(const std::string& path, const std::string& content);

} // namespace kvo
