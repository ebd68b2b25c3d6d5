#pragma once
// Rewriting a file in place, keeping its inode and with it its other hard links, its owner and
// its access rules. A backup of the earlier content is written and synced beside it first and
// removed once the rewrite is synced, so that a save killed midway leaves the earlier content
// there for the next read or save of the file to report.

#include "LockedTarget.h"

#include <filesystem>
#include <string>

namespace kvo::detail {

// What rewriteInPlace gives when the file cannot be rewritten so, having changed nothing: its
// earlier content cannot be read or is too large to keep, or it is not writable.
inline constexpr int kInPlaceNotPossible = -5;

// Rewrites `target`, which `locked` holds. A rewrite that fails midway (a full disk, a file-size
// limit) writes the earlier content back before it gives its errno.
int rewriteInPlace(const std::filesystem::path& target, const LockedTarget& locked,
                   const std::string& content);

} // namespace kvo::detail
