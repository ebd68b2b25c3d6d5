#pragma once
// What a new file takes over from the file it is to replace, so that the rename changes nobody's
// access: the owner and group where the process may give them, the permission bits, the POSIX
// access control list and the extended attributes (but those of the system and security name
// spaces, which the kernel and the security policy give each file).

#include "LockedTarget.h"

namespace kvo::detail {

// Gives the new file `fd` the access of `earlier`; returns 0, or kNotPrepared (SaveBeside.h)
// when it cannot be given all of it without widening it: an access control list whose entry for
// the owning group would pass to another group, an attribute that cannot be read or set.
int takeAccessOf(const LockedTarget& earlier, int fd);

} // namespace kvo::detail
