#include "kvo/TextFile.h"

#include "kvo/Errors.h"

#include "FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvo {

namespace {

[[noreturn]] void fail(const std::string& path) { throw inOutErrorFor(errno, path); }

// A regular file opens without blocking (O_NONBLOCK has no effect on it), whereas a pipe with
// no writer would block the open; the kind is known only once it is open.
int openFlags(Openable openable) {
    const int flags = O_RDONLY | O_CLOEXEC;
    return openable == Openable::RegularFiles ? flags | O_NONBLOCK | O_NOCTTY : flags;
}

// open(2) on a folder succeeds for reading; the text files refuse it like the run-time library,
// and a pipe or a device alike where only regular files are read.
void refuseUnopenable(int fd, const std::string& path, Openable openable) {
    struct stat st {};
    int err = fstat(fd, &st) != 0 ? errno : 0;
    if (!err && S_ISDIR(st.st_mode)) err = EISDIR;
    if (!err && openable == Openable::RegularFiles && !S_ISREG(st.st_mode)) err = EACCES;
    if (!err) return;
    ::close(fd);
    throw inOutErrorFor(err, path);
}

} // namespace

TextFileReader::TextFileReader(const std::string& path, Openable openable) : path_(path) {
    fd_ = ::open(path.c_str(), openFlags(openable));
    if (fd_ < 0) fail(path_);
    refuseUnopenable(fd_, path_, openable);
}

TextFileReader::~TextFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool TextFileReader::fill() {
    if (ended_) return false;
    if (pos_ < len_) return true;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) fail(path_);
    pos_ = 0;
    len_ = static_cast<std::size_t>(got);
    ended_ = got == 0;
    return !ended_;
}

bool TextFileReader::atEnd() {
    if (!fill()) return true;
    if (buffer_[pos_] == kEndOfText) ended_ = true;
    return ended_;
}

char TextFileReader::readChar() {
    if (atEnd()) return kEndOfText;
    return buffer_[pos_++];
}

void TextFileReader::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(path_);
}

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) fail(path_);
}

TextFileWriter::~TextFileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void TextFileWriter::writeString(const std::string& s) {
    pending_ += s;
    if (pending_.size() >= 4096) flush();
}

void TextFileWriter::flush() {
    const int err = detail::writeAll(fd_, pending_);
    pending_.clear();
    if (err != 0) {
        errno = err;
        fail(path_);
    }
}

void TextFileWriter::close() {
    if (fd_ < 0) return;
    flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(path_);
}

} // namespace kvo
