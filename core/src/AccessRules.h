#pragma once
// What a new file takes over from the file it is to replace: the owner and group where the
// process may give them, and the permission bits, never granting more than the earlier file.

#include "LockedTarget.h"

namespace kvo::detail {

// Gives the new file `fd` the access of `earlier`; returns 0, or kNotPrepared (SaveBeside.h)
// when it cannot be given without widening it.
int takeAccessOf(const LockedTarget& earlier, int fd);

} // namespace kvo::detail
