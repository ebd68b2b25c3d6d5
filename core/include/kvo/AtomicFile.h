#pragma once
// Replacing a file's whole content so that a failure never damages the earlier file.

#include <string>

namespace kvo {

// Writes `content` to a temporary file in the target's folder, syncs it and renames it over
// `path`, keeping the target's permission bits, and its owner and group where the process may
// (else the group alone); a symbolic link is followed, so the link stays a link.
// A file with more than one hard link, or one whose folder takes no new file, is rewritten in
// place, keeping its inode; its earlier content (up to a few MiB) is read first and written back
// should the rewrite fail midway. A hard-linked file too large to keep so is renamed over, and
// one in a folder that takes no new file is refused. A target that is no regular file (a
// device, a pipe) is written to directly.
// Failures throw InOutError; the temporary file is removed and the earlier file stays as it was.
void replaceFileContent(const std::string& path, const std::string& content);

} // namespace kvo
