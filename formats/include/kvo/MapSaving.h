#pragma once
// Salvar of a map into the file it came from, in that file's format: only the map's own file is
// written, atomically, and a file the editor rewrites whole is written only while it still holds
// what the editor read from it.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"
#include "kvo/MapFormat.h"

#include <optional>
#include <string>

namespace kvo {

// A file that another program has changed since the editor read or wrote it: "The file
// /maps/level.txt has been changed by another program since it was read; nothing was written".
class ChangedFileError : public EditorError {
public:
    ChangedFileError(const std::string& path, const std::string& now = {});
};

// The text of a file's bytes as the text layer reads them: up to a byte 0x1A.
std::string_view textOf(std::string_view bytes);

// Writes `map` into `path` as `format` rewrites a file of its own (MapFormat::rewrite), replacing
// the file atomically and waiting for another program's lock on it as `wait` says (AtomicFile.h).
// With `expected`, the file's text must still be that while the save holds it: a file that no
// longer holds it, a file gone or one that has become a pipe or a device among them, throws
// ChangedFileError and is left as it is. Returns the text written.
std::string saveMapInto(const MapFormat& format, const JoinedMap& map, const std::string& path,
                        const std::optional<std::string>& expected, const LockWait& wait = {});

} // namespace kvo
