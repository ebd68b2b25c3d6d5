#include "kvo/MapSaving.h"

#include "kvo/AtomicFile.h"
#include "kvo/FileSystem.h"
#include "kvo/TextFile.h"
#include "kvo/TiledFiles.h"

namespace kvo {

namespace {

// Whether the file a save holds still has the text `expected`; `now` says what it is when not
// a file of text.
bool holdsText(const EarlierFile& earlier, const std::string& path, const std::string& expected,
               std::string& now) {
    if (earlier.kind() == EarlierFile::Kind::Missing) {
        now = "it is gone";
        return false;
    }
    if (earlier.kind() == EarlierFile::Kind::PipeOrDevice) {
        now = "it is now " + fileKindAt(path);
        return false;
    }
    // No map file the editor reads whole is larger than a Tiled map may be.
    const std::optional<std::string> content = earlier.content(tiled::kLargestFile);
    return content && textOf(*content) == expected;
}

} // namespace

ChangedFileError::ChangedFileError(const std::string& path, const std::string& now)
    : EditorError("The file " + path + " has been changed by another program since it was read" +
                  (now.empty() ? "" : " (" + now + ")") + "; nothing was written") {}

std::string_view textOf(std::string_view bytes) { return bytes.substr(0, bytes.find(kEndOfText)); }

std::string saveMapInto(const MapFormat& format, const JoinedMap& map, const std::string& path,
                        const std::optional<std::string>& expected, const LockWait& wait) {
    std::string written;
    updateFileContent(
        path,
        [&](const EarlierFile& earlier) {
            std::string now;
            if (expected && !holdsText(earlier, path, *expected, now))
                throw ChangedFileError(path, now);
            written = format.rewrite(map, path, earlier);
            return written;
        },
        wait);
    return written;
}

} // namespace kvo
