#include "AccessRules.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kvo::detail {

namespace {

// Gives the file the owner and group of `earlier` where the process may: the owner needs
// privilege, but a user may give a file any group they are in. A group that cannot be kept
// gets the permission bits of others, so that no other group gains access. The bits come after
// the owner, since a change of owner clears the set-user-ID and set-group-ID bits.
void takeOwnerAndMode(int fd, const struct stat& earlier) {
    mode_t mode = earlier.st_mode & 07777;
    if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) != 0)
        mode = (mode & 07707) | ((mode & 07) << 3);
    ::fchmod(fd, mode);
}

} // namespace

int takeAccessOf(const LockedTarget& earlier, int fd) {
    takeOwnerAndMode(fd, earlier.status());
    return 0;
}

} // namespace kvo::detail
