#include "kvo/TextFile.h"

#include "kvo/Errors.h"

#include "WriteAll.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvo {

namespace {

[[noreturn]] void fail(const std::string& path) { throw inOutErrorFor(errno, path); }

// open(2) on a folder succeeds for reading; the text files refuse it like the run-time library.
void refuseFolder(int fd, const std::string& path) {
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw inOutErrorFor(err, path);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw inOutErrorFor(EISDIR, path);
    }
}

} // namespace

TextFileReader::TextFileReader(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) fail(path_);
    refuseFolder(fd_, path_);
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

void TextFileWriter::writeChar(char c) {
    pending_.push_back(c);
    if (pending_.size() >= 4096) flush();
}

void TextFileWriter::writeString(const std::string& s) {
    pending_ += s;
    if (pending_.size() >= 4096) flush();
}

void TextFileWriter::writeLineEnd() { writeString("\r\n"); }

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
