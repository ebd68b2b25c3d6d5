#pragma once
// Rewriting a file in place, keeping its inode and with it its other hard links, its owner and
// its access rules. A backup of the earlier content is written and synced beside it first and
// removed once the rewrite is synced, so that a save killed midway leaves the earlier content
// there for the next read or save of the file to report.

#include "LockDeadline.h"
#include "LockedTarget.h"

#include <string>

namespace kvo::detail {

// Why a file cannot be rewritten in place, having been left as it was.
enum class InPlaceRewrite { Done, EarlierUnreadable, EarlierTooLarge };

// Rewrites the file `locked` holds, which `path` names. The earlier content must be readable
// through the lock's descriptor and no larger than a few MiB, as it is kept in memory as well.
// A rewrite that fails midway (a full disk, a file-size limit) writes the earlier content back
// before it throws InOutError. The backup goes with every failure but one: where the earlier
// content could not be written back, it stays, and the error says so. A failure to remove it
// after a whole rewrite throws as well, saying the file holds its new content.
InPlaceRewrite rewriteInPlace(const std::string& path, const LockedTarget& locked,
                              const std::string& content, const LockDeadline& deadline);

} // namespace kvo::detail
