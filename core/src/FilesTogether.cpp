#include "kvo/FilesTogether.h"

#include "kvo/AtomicFile.h"

#include "AccessRules.h"
#include "FileBytes.h"
#include "LockDeadline.h"
#include "LockedTarget.h"
#include "SaveBeside.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kvo {

namespace {

using detail::LockDeadline;
using detail::LockedTarget;
namespace fs = std::filesystem;
// The most a target replaced by replaceFileContent may hold, kept to put back after a later
// failure: as much as a rewrite in place keeps.
constexpr std::size_t kEarlierContentLimit = 4u << 20;

// How a target gets its new content: its new file renamed over it, a save of its own, or
// written to (a pipe, a device).
enum class Way { Rename, Save, WriteTo };

struct Target {
    const FileContent* file = nullptr;
    std::size_t index = 0;
    Way way = Way::Rename;
    fs::path final;                       // the file that symbolic links lead to
    std::unique_ptr<LockedTarget> locked; // none for a missing target
    std::optional<std::string> earlier;   // what a target saved by a save of its own held
    fs::path staged;                      // the new file beside it, until it is renamed over it
    int stagedLock = -1;                  // keeps other saves from taking `staged` for a leftover
};

[[noreturn]] void fail(const Target& target, int err) {
    throw FileInGroupError(detail::saveFailure(err, target.file->path), target.index);
}

// What tells files apart: a file that exists by its device and inode, a missing one by its
// absolute name.
std::string identityOf(const fs::path& final) {
    struct stat st {};
    if (::stat(final.c_str(), &st) == 0)
        return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::error_code ec;
    return fs::absolute(final, ec).lexically_normal().string();
}

// Locks `target` unless it is missing, trying again while other saves replace it, until the
// deadline. A target that may not be written is refused (EACCES).
int lockTarget(Target& target, const LockDeadline& deadline) {
    while (!deadline.passed()) {
        auto locked = std::make_unique<LockedTarget>();
        const int err = locked->lock(target.final, deadline);
        if (err == LockedTarget::kMoved) continue;
        if (err == ENOENT) return 0;
        if (err == 0) target.locked = std::move(locked);
        return err;
    }
    return EWOULDBLOCK;
}

// A target that a save of its own replaces: its earlier content is kept to put back.
void saveOnItsOwn(Target& target) {
    target.way = Way::Save;
    int err = 0;
    if (target.locked->readable())
        target.earlier = detail::readAtMost(target.locked->fd(), kEarlierContentLimit, err);
    if (!target.earlier) fail(target, err ? err : EACCES);
}

// Locks and checks one target: its path (or a symbolic link there) names a regular file, a
// missing one or a pipe or device.
void prepare(Target& target, const LockDeadline& deadline) {
    struct stat st {};
    const std::string& path = target.file->path;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        target.way = Way::WriteTo;
        return;
    }
    if (const int err = lockTarget(target, deadline)) fail(target, err);
    if (detail::backupLeftBeside(target.final))
        throw FileInGroupError(InterruptedSaveError(detail::backupPathFor(target.final).string(),
                                                    InterruptedSaveError::FoundBy::Save),
                               target.index);
    if (target.locked && target.locked->status().st_nlink > 1) saveOnItsOwn(target);
}

// Writes the new content beside the target under its temporary name, taking the target's
// access; a target whose access a new file cannot take is left to a save of its own.
void stage(Target& target, const LockDeadline& deadline) {
    const fs::path staged = detail::temporaryPathFor(target.final);
    const LockedTarget* locked = target.locked.get();
    int err = 0;
    try {
        err = detail::writeBeside(
            target.final, staged, detail::Naming::Replace, locked ? 0600 : 0666,
            target.file->content,
            [&](int fd) { return locked ? detail::takeAccessOf(*locked, fd) : 0; }, deadline);
    } catch (const InOutError& error) { // what stands at the temporary name, named
        throw FileInGroupError(error, target.index);
    }
    if (err == detail::kNotPrepared) return saveOnItsOwn(target);
    if (err) fail(target, err);
    target.staged = staged;
    target.stagedLock = ::open(staged.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (target.stagedLock >= 0 && deadline.lockExclusively(target.stagedLock) != 0)
        fail(target, EWOULDBLOCK);
}

// Every target, with what was written beside them removed at the end unless it has been
// renamed over its target.
class Targets {
public:
    explicit Targets(const std::vector<FileContent>& files) : targets_(files.size()) {
        for (std::size_t k = 0; k < files.size(); ++k) {
            targets_[k].file = &files[k];
            targets_[k].index = k;
            try {
                targets_[k].final = detail::finalTarget(files[k].path);
            } catch (const InOutError& error) {
                throw FileInGroupError(error, k);
            }
        }
    }
    ~Targets() {
        for (const Target& target : targets_) {
            if (!target.staged.empty()) ::unlink(target.staged.c_str());
            if (target.stagedLock >= 0) ::close(target.stagedLock);
        }
    }
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;

    std::vector<Target>& all() { return targets_; }

private:
    std::vector<Target> targets_;
};

// Two names of one file would be locked twice, and the second lock would wait for ever.
void refuseOneFileTwice(std::vector<Target>& targets) {
    for (std::size_t k = 0; k < targets.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (identityOf(targets[k].final) == identityOf(targets[j].final))
                fail(targets[k], EINVAL);
}

// The targets that saves of their own replace, each put back as it was when a later one fails.
void saveOneByOne(std::vector<Target>& targets) {
    std::vector<const Target*> saved;
    for (Target& target : targets) {
        if (target.way != Way::Save) continue;
        target.locked.reset(); // the save takes the lock itself
        try {
            replaceFileContent(target.file->path, target.file->content);
        } catch (const EditorError& error) {
            for (const Target* done : saved) {
                try {
                    replaceFileContent(done->file->path, *done->earlier);
                } catch (const EditorError&) {
                }
            }
            throw FileInGroupError(error, target.index);
        }
        saved.push_back(&target);
    }
}

} // namespace

void replaceFilesTogether(const std::vector<FileContent>& files) {
    const LockWait wait;
    const LockDeadline deadline(wait);
    Targets targets(files);
    refuseOneFileTwice(targets.all());
    for (Target& target : targets.all())
        prepare(target, deadline);
    for (Target& target : targets.all())
        if (target.way == Way::Rename) stage(target, deadline);
    saveOneByOne(targets.all());
    for (Target& target : targets.all()) {
        if (target.way != Way::Rename) continue;
        if (::rename(target.staged.c_str(), target.final.c_str()) != 0) fail(target, errno);
        target.staged.clear();
    }
    for (Target& target : targets.all()) {
        if (target.way != Way::WriteTo) continue;
        try {
            replaceFileContent(target.file->path, target.file->content);
        } catch (const EditorError& error) {
            throw FileInGroupError(error, target.index);
        }
    }
}

} // namespace kvo
