#pragma once
// The files a save makes beside its target: the new content before it takes the target's name,
// and a backup of the earlier content while a file is rewritten in place. Each kind has one
// name of a fixed form per target, short enough beside any target name, so that the next save
// (or read) of the same file finds what a killed save left there.

#include "LockDeadline.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kvo::detail {

namespace fs = std::filesystem;

// Follows symbolic links to the file they finally name, so that a save keeps the link a link.
// Throws InOutError for a loop of links.
fs::path finalTarget(const std::string& path);

// ".NAME.kvo-temp" and ".NAME.kvo-backup" in the folder of `target`. A target name too long
// for them keeps its start and adds a hash of the whole name, so every one fits NAME_MAX.
fs::path temporaryPathFor(const fs::path& target);
fs::path backupPathFor(const fs::path& target);

// Whether a killed save left a backup beside `target`: a regular file at the backup's name;
// anything else there holds no earlier content.
bool backupLeftBeside(const fs::path& target);

// What a file already holding the name a new file is given becomes of.
enum class Naming { Replace, KeepExisting };

// What `prepare` gives writeBeside for a new file it cannot make right (its owner, its access
// rules): the file is dropped and the code returned.
inline constexpr int kNotPrepared = -2;

// Writes `content` into a new file in the folder of `target` and gives it the name `name`; the
// content is synced first, so the name never shows it in part. The file is anonymous (O_TMPFILE)
// where the file system makes one, so that a killed save leaves nothing, else it has the
// target's temporary name, cleared first of what a killed save left there. It is created with
// permission bits `mode`, then `prepare` may change it (0 to go on). With Naming::KeepExisting
// an existing file of that name stays and EEXIST is given. Returns 0, kNotPrepared or an errno
// (EWOULDBLOCK when a lock was held past `deadline`); throws InOutError naming what stands at
// the temporary name when that cannot be cleared (a folder, another program's lock).
int writeBeside(const fs::path& target, const fs::path& name, Naming naming, mode_t mode,
                std::string_view content, const std::function<int(int fd)>& prepare,
                const LockDeadline& deadline);

// The folder a target lies in ("." for a bare name).
fs::path folderOf(const fs::path& target);

// Makes the names of `folder` survive a crash; returns 0 or the errno of the failure.
int syncFolder(const fs::path& folder);

// True when `path` names the very file `fd` is open on (a symbolic link is not followed).
bool namesFileOf(const fs::path& path, int fd);

} // namespace kvo::detail
