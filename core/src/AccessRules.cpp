#include "AccessRules.h"

#include "SaveBeside.h"

#include "kvo/LibraryOnDemand.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

namespace kvo::detail {

namespace {

// Gives the file the owner and group of `earlier` where the process may: the owner needs
// privilege, but a user may give a file any group they are in. A group that cannot be kept
// gets the permission bits of others, so that no other group gains access. The bits come after
// the owner, since a change of owner clears the set-user-ID and set-group-ID bits. Returns
// whether the group was kept.
bool takeOwnerAndMode(int fd, const struct stat& earlier) {
    mode_t mode = earlier.st_mode & 07777;
    const bool groupKept = ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) == 0;
    if (!groupKept) mode = (mode & 07707) | ((mode & 07) << 3);
    ::fchmod(fd, mode);
    return groupKept;
}

bool unsupported(int err) { return err == ENOTSUP || err == EOPNOTSUPP; }

// libacl's functions, loaded with the first file saved over another.
struct Libacl {
    LibraryOnDemand library{KVO_LIBACL_SONAME};
    decltype(&acl_get_fd) getFd = KVO_ON_DEMAND(library, acl_get_fd);
    decltype(&acl_free) free = KVO_ON_DEMAND(library, acl_free);
    decltype(&acl_equiv_mode) equivalentMode = KVO_ON_DEMAND(library, acl_equiv_mode);
    decltype(&acl_extended_fd) extendedFd = KVO_ON_DEMAND(library, acl_extended_fd);
    decltype(&acl_from_mode) fromMode = KVO_ON_DEMAND(library, acl_from_mode);
    decltype(&acl_set_fd) setFd = KVO_ON_DEMAND(library, acl_set_fd);
};

const Libacl& libacl() {
    static const Libacl functions;
    return functions;
}

using AccessList = std::unique_ptr<std::remove_pointer_t<acl_t>, int (*)(void*)>;

AccessList accessListOf(const LockedTarget& earlier) {
    return {libacl().getFd(earlier.fd()), libacl().free};
}

// The list of the earlier file, or one that says no more than the new file's permission bits
// where the earlier had no more: entries the new file took from its folder's default list go.
bool copyAccessList(const LockedTarget& earlier, int fd, bool groupKept) {
    AccessList list = accessListOf(earlier);
    if (!list) return unsupported(errno); // a file system without access control lists
    if (libacl().equivalentMode(list.get(), nullptr) != 0) {
        if (!groupKept) return false;
    } else {
        if (libacl().extendedFd(fd) == 0) return true;
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        list = AccessList(libacl().fromMode(st.st_mode), libacl().free);
        if (!list) return false;
    }
    return libacl().setFd(fd, list.get()) == 0 || unsupported(errno);
}

// Attributes the kernel (system.*, which holds the access control lists) or the security policy
// (security.*) sets on each file are not copied.
bool isCopied(std::string_view name) {
    return !name.starts_with("system.") && !name.starts_with("security.");
}

// Reads an attribute, or the list of names (with a null name), of the earlier file.
ssize_t readAttribute(const LockedTarget& earlier, const char* name, char* value, size_t size) {
    return name == nullptr ? ::flistxattr(earlier.fd(), value, size)
                           : ::fgetxattr(earlier.fd(), name, value, size);
}

// The whole attribute (or list); false when it changed size meanwhile or cannot be read.
bool readWhole(const LockedTarget& earlier, const char* name, std::string& bytes) {
    const ssize_t size = readAttribute(earlier, name, nullptr, 0);
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    if (size <= 0) return size == 0;
    const ssize_t got = readAttribute(earlier, name, bytes.data(), bytes.size());
    if (got < 0) return false;
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

bool copyAttributes(const LockedTarget& earlier, int fd) {
    std::string names;
    if (!readWhole(earlier, nullptr, names)) return unsupported(errno);
    for (std::size_t at = 0, end; (end = names.find('\0', at)) != std::string::npos; at = end + 1) {
        const std::string name = names.substr(at, end - at);
        if (!isCopied(name)) continue;
        std::string value;
        if (!readWhole(earlier, name.c_str(), value)) {
            if (errno == ENODATA) continue; // removed meanwhile
            return false;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}

} // namespace

int takeAccessOf(const LockedTarget& earlier, int fd) {
    const bool groupKept = takeOwnerAndMode(fd, earlier.status());
    return copyAccessList(earlier, fd, groupKept) && copyAttributes(earlier, fd) ? 0 : kNotPrepared;
}

} // namespace kvo::detail
