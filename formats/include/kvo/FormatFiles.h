#pragma once
// How the map formats read the files they are given: no further than a bound, pipes only where
// the user names them, and refusals whose text names the file.

#include <stdexcept>
#include <string>

namespace kvo {

// A failure whose text already names its file (shown `visible`) and place.
class FileRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who named a file. The user may name anything readable, a pipe from the shell included; a file
// that another file names (a map's tileset, a tileset's picture) must be a regular file, or a
// map could make a reader wait for ever on a named pipe.
enum class NamedBy { User, File };

// The bytes of `path` up to its end, or the first `limit` + 1 of them when there are more. A file
// named by another that is a folder, a pipe, a device or a socket throws FileRefusal; the
// file's own failures throw InOutError.
std::string readFileStart(const std::string& path, std::size_t limit, NamedBy namedBy);

// At most `limit` bytes of `path`; a larger file throws FileRefusal naming it, and so do a
// file named by another that is no regular file and the file's own failures.
std::string readBoundedFile(const std::string& path, std::size_t limit, NamedBy namedBy);

// Throws FileRefusal when `path`, named by another file, is there but is no regular file; it
// is only looked at, not opened.
void refuseIrregularFile(const std::string& path);

// `text` with control characters written as C escapes: '\r', '\n', '\t', '\0', '\x1a'. Every
// file name and text shown on a terminal goes through it.
std::string visible(const std::string& text);

} // namespace kvo
