#pragma once
// Replacing the content of several files as one step: all of them, or none.

#include "kvo/Errors.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvo {

struct FileContent {
    std::string path;
    std::string content;
};

// The failure of file `file()` (an index into the files given) of replaceFilesTogether, with the
// text of its error.
class FileInGroupError : public EditorError {
public:
    FileInGroupError(const EditorError& cause, std::size_t file)
        : EditorError(cause.what()), file_(file) {}
    std::size_t file() const noexcept { return file_; }

private:
    std::size_t file_;
};

// Replaces the content of every file of `files`, each as replaceFileContent (AtomicFile.h)
// replaces one, but together: every target is locked and checked, and every new content
// written and synced beside its target under the target's temporary name, before any target
// changes; then the new files are renamed over their targets one after another. A failure
// until then (a full disk, a missing folder, a target that may not be written or whose
// interrupted save left a backup, a lock another program holds past the 5 s a save waits in
// all) leaves every target as it was and removes what was written beside them.
//
// A target that cannot be renamed over (it has other hard links, or its access cannot be given
// to a new file) is replaced by replaceFileContent before the renames, and when a later one of
// them fails it gets its earlier content back. Pipes and devices are written to last. Two paths
// that name one file are refused (EINVAL) before anything is written. A failure throws
// FileInGroupError with the InOutError or InterruptedSaveError text of the file it concerns.
void replaceFilesTogether(const std::vector<FileContent>& files);

} // namespace kvo
