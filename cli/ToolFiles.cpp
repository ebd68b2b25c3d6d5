#include "ToolFiles.h"

#include "Verbs.h"

#include "kvo/AtomicFile.h"
#include "kvo/Escaped.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include "kvo/Errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kvo::cli {

namespace {

namespace fs = std::filesystem;

std::string cellPlace(int slot) {
    if (slot > MapGrid::kCells)
        return "slot " + std::to_string(slot) + ", after the map's " +
               std::to_string(MapGrid::kCells) + " cells";
    return "row " + std::to_string(MapGrid::rowOf(slot)) + ", column " +
           std::to_string(MapGrid::columnOf(slot)) + " (cell " + std::to_string(slot) + ")";
}

// What the user can do about the common causes of a bad character.
std::string hintFor(const MapCharacterError& error) {
    const char c = error.offending();
    if (c == '\r' || c == '\n') {
        const bool complete = error.slot() == MapGrid::kCells + 1;
        return complete
                   ? " (the map is complete; the file ends with a line break; 'kvo-map "
                     "normalize --repair' drops it)"
                   : " (a map file holds no line breaks; 'kvo-map normalize --repair' drops them)";
    }
    if (c >= 'a' && c <= 'g') return " (tile letters are upper-case)";
    return "";
}

// The editor's text with the character shown visibly: a control character as its C escape
// (the text is taken from the editor's error for a stand-in, since a NUL would end what()
// itself), a byte above 0x7F as the Windows-1252 character the editor shows.
std::string characterText(const MapCharacterError& error) {
    std::string text = error.what();
    if (static_cast<unsigned char>(error.offending()) < 0x80) {
        text = ConversionError('x').what();
        text.replace(text.find('x'), 1, escapedByte(error.offending()));
    }
    return cellPlace(error.slot()) + ": " + text + hintFor(error);
}

// Writing to a device or a pipe loses no file.
bool isDeviceOrPipe(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

// Files that exist are the same when their device and inode are (std::filesystem::equivalent),
// so a hard link or a symbolic link to an input counts; others are compared by their names.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    if (fs::exists(a, ea) && fs::exists(b, eb)) return fs::equivalent(a, b, ea);
    return fs::absolute(a, ea).lexically_normal() == fs::absolute(b, eb).lexically_normal();
}

// An open file, closed with this object.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor& operator=(Descriptor&&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void refuseIrregular(const std::string& path, mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a device";
    throw ToolError(visible(path) + ": this is " + kind + ", not a regular file; it was not read");
}

// A file the user names is opened as it is, a pipe too (the open waits for its writer); one that
// another file names is opened without waiting and refused unless it is a regular file.
Descriptor openForReading(const std::string& path, NamedBy namedBy) {
    const int flags = O_RDONLY | O_CLOEXEC | (namedBy == NamedBy::File ? O_NONBLOCK | O_NOCTTY : 0);
    Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        const int err = errno;
        if (namedBy == NamedBy::File) refuseIrregularFile(path); // a socket opens not at all
        throw inOutErrorFor(err, path);
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) throw inOutErrorFor(errno, path);
    if (namedBy == NamedBy::File && !S_ISREG(st.st_mode)) refuseIrregular(path, st.st_mode);
    if (S_ISDIR(st.st_mode)) throw inOutErrorFor(EISDIR, path);
    return file;
}

// What `fd` holds, read until the end or until more than `limit` bytes are in; returns the
// errno of a failed read, or 0.
int readUpTo(int fd, std::size_t limit, std::string& bytes) {
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return 0;
}

// The bytes of `path` up to the end, or more than `limit` of them.
std::string readStartOf(const std::string& path, std::size_t limit, NamedBy namedBy) {
    const Descriptor file = openForReading(path, namedBy);
    std::string bytes;
    if (const int err = readUpTo(file.get(), limit, bytes)) throw inOutErrorFor(err, path);
    return bytes;
}

// As far as the editor's map reader goes, and one byte beyond it, far beyond a joined map (5020
// bytes): what lies further in a map file matters only in that it is there.
constexpr std::size_t kMapBytesRead = std::size_t{kMapReadLimit} + 1;

[[noreturn]] void refuseJoinedMap(const std::string& path, int maps) {
    throw ToolError(visible(path) + ": " + joinedMapDescription(maps) +
                    ", not a single map; 'kvo-map split' writes its maps as files");
}

} // namespace

std::string visible(const std::string& text) {
    std::string shown;
    for (const char c : text)
        shown += escapedByte(c);
    return shown;
}

std::string failureText(const std::string& file) {
    try {
        throw;
    } catch (const ToolError& error) {
        return error.what();
    } catch (const MapCharacterError& error) {
        return visible(file) + ": " + characterText(error);
    } catch (const std::exception& error) {
        return visible(file + ": " + error.what());
    }
}

int reportFailure() {
    try {
        throw;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return kFailed;
}

MapFileBytes readMapFileBytes(const std::string& path) {
    return namingFile(path, [&] {
        MapFileBytes file;
        readReportingInterruptedSave(
            path, [&] { file.bytes = readStartOf(path, kMapBytesRead, NamedBy::User); });
        file.more = file.bytes.size() > kMapBytesRead;
        if (file.more) file.bytes.resize(kMapBytesRead);
        return file;
    });
}

JoinedMap readTileRows(const std::string& path, bool joined) {
    const MapFileBytes file = readMapFileBytes(path);
    return namingFile(path, [&] {
        if (joined) return joinedMapOfText(file.bytes);
        if (std::optional<JoinedMap> found = recogniseJoinedMap(file.bytes)) return *found;
        MapGrid grid;
        readMapText(grid, file.bytes);
        return joinedMapOfOne(grid);
    });
}

MapGrid readSingleMap(const std::string& path, MapReading reading) {
    const MapFileBytes file = readMapFileBytes(path);
    return namingFile(path, [&] {
        if (const std::optional<JoinedMap> found = recogniseJoinedMap(file.bytes))
            refuseJoinedMap(path, found->maps);
        MapGrid grid;
        readMapText(grid, file.bytes, reading);
        return grid;
    });
}

std::string readBoundedFile(const std::string& path, std::size_t limit, NamedBy namedBy) {
    return namingFile(path, [&] {
        std::string bytes = readStartOf(path, limit, namedBy);
        if (bytes.size() > limit)
            throw ToolError(visible(path) + ": the file is larger than " +
                            std::to_string(limit >> 10) +
                            " KiB, far more than a map needs; it was not read");
        return bytes;
    });
}

void refuseMixedRowEnds(const std::string& path, const JoinedMap& joined,
                        const std::string& consequence) {
    const auto endName = [](RowEnding end) {
        return end == RowEnding::Star ? "'*'" : "a line break";
    };
    const auto& ends = joined.rowEnds;
    const auto other =
        std::find(ends.begin(), ends.end(),
                  ends[0] == RowEnding::Star ? RowEnding::LineBreak : RowEnding::Star);
    if (other == ends.end()) return;
    throw ToolError(visible(path + ": row " + std::to_string(other - ends.begin() + 1) +
                            " ends in " + endName(*other) + ", row 1 in " + endName(ends[0]) +
                            consequence));
}

void refuseIrregularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) refuseIrregular(path, st.st_mode);
}

void writeOutput(const std::string& path, const std::string& content) {
    if (path != kStandardStream) {
        refuseFolderAsOutput(path);
        namingFile(path, [&] { replaceFileContent(path, content); });
        return;
    }
    std::cout.write(content.data(), static_cast<std::streamsize>(content.size()));
    std::cout.flush();
    if (!std::cout) throw ToolError("standard output: the output could not be written");
}

void writeOutputs(const std::vector<FileContent>& files, const std::vector<std::string>& inputs) {
    std::vector<std::string> outputs;
    std::vector<FileContent> named;
    const FileContent* standard = nullptr;
    for (const FileContent& file : files) {
        refuseFolderAsOutput(file.path);
        outputs.push_back(file.path);
        if (file.path == kStandardStream)
            standard = &file;
        else
            named.push_back(file);
    }
    refuseOutputsOverInputs(outputs, inputs);
    for (std::size_t k = 0; k < named.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (sameFile(named[k].path, named[j].path))
                throw ToolError(visible(named[k].path + ": the output is the same file as " +
                                        named[j].path + "; nothing was written"));
    try {
        replaceFilesTogether(named);
    } catch (const FileInGroupError& error) {
        throw ToolError(visible(named[error.file()].path + ": " + error.what()));
    }
    if (standard) writeOutput(kStandardStream, standard->content);
}

void refuseFolderAsOutput(const std::string& path) {
    if (path == kStandardStream) return;
    const fs::path name(path);
    const bool folderName =
        (!path.empty() && path.back() == '/') || name.filename() == "." || name.filename() == "..";
    std::error_code ec;
    if (folderName || fs::is_directory(name, ec))
        throw ToolError(visible(path + ": the output names a folder, not a file; nothing was "
                                       "written"));
}

void refuseOutputsOverInputs(const std::vector<std::string>& outputs,
                             const std::vector<std::string>& inputs) {
    for (const std::string& output : outputs) {
        if (output == kStandardStream || isDeviceOrPipe(output)) continue;
        for (const std::string& input : inputs)
            if (sameFile(output, input))
                throw ToolError(visible(output + ": the output is also an input (" + input +
                                        "); nothing was written"));
    }
}

} // namespace kvo::cli
