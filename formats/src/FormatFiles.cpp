#include "kvo/FormatFiles.h"

#include "kvo/Errors.h"
#include "kvo/Escaped.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kvo {

namespace {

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
    throw FileRefusal(visible(path) + ": this is " + kind +
                      ", not a regular file; it was not read");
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

} // namespace

std::string visible(const std::string& text) {
    std::string shown;
    for (const char c : text)
        shown += escapedByte(c);
    return shown;
}

std::string readFileStart(const std::string& path, std::size_t limit, NamedBy namedBy) {
    const Descriptor file = openForReading(path, namedBy);
    std::string bytes;
    if (const int err = readUpTo(file.get(), limit, bytes)) throw inOutErrorFor(err, path);
    if (bytes.size() > limit + 1) bytes.resize(limit + 1);
    return bytes;
}

std::string readBoundedFile(const std::string& path, std::size_t limit, NamedBy namedBy) {
    std::string bytes;
    try {
        bytes = readFileStart(path, limit, namedBy);
    } catch (const FileRefusal&) {
        throw;
    } catch (const std::exception& error) {
        throw FileRefusal(visible(path + ": " + error.what()));
    }
    if (bytes.size() > limit)
        throw FileRefusal(visible(path) + ": the file is larger than " +
                          std::to_string(limit >> 10) +
                          " KiB, far more than a map needs; it was not read");
    return bytes;
}

void refuseIrregularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) refuseIrregular(path, st.st_mode);
}

} // namespace kvo
