#include "kvo/PictureFile.h"

#include "PictureFamilies.h"
#include "kvo/Errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kvo {

namespace {

using namespace pictures::detail;

// The largest file read at all: a bitmap at the pixel limit with 32 bits a pixel, and room for
// its headers. Anything longer is refused by its decoder's text, saying why.
constexpr std::int64_t kMaxFileBytes = kMaxPicturePixels * 4 + (std::int64_t{1} << 20);

using Family = PictureFamily;

// The text after the last dot of the file name, as written; empty when the name has no dot.
std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/'), dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

// ASCII letters only: the known extensions are ASCII, whatever the locale.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

const Family& familyFor(const std::string& path) {
    const std::string extension = extensionOf(path);
    const std::string lower = lowerCase(extension);
    for (const Family& family : pictureFamilies())
        for (const char* known : family.extensions)
            if (lower == known) return family;
    throw PictureError("Unknown picture file extension (." + extension + ")");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

enum class ReadResult { Read, CannotOpen, TooLong };

// Reads the whole file into `bytes`. Only regular files count: a folder, a pipe or a device is
// not a picture file (and a pipe would block the open).
ReadResult readWholeFile(const std::string& path, QByteArray& bytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return ReadResult::CannotOpen;
    if (status.st_size > kMaxFileBytes) return ReadResult::TooLong;
    bytes.resize(static_cast<qsizetype>(status.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ReadResult::CannotOpen;
        if (got == 0) break; // the file shrank while it was read
        done += got;
    }
    bytes.truncate(done);
    return ReadResult::Read;
}

QByteArray pictureBytes(const std::string& path, const Family& family) {
    QByteArray bytes;
    switch (readWholeFile(path, bytes)) {
    case ReadResult::CannotOpen:
        throw PictureError("Cannot open file " + path);
    case ReadResult::TooLong:
        throw PictureError(family.text() + ": the file is too large");
    case ReadResult::Read:
        break;
    }
    return bytes;
}

} // namespace

namespace pictures::detail {

std::string tooLargeText(const std::string& familyText, std::int64_t width, std::int64_t height) {
    return familyText + ": the picture is too large (" + std::to_string(width) + " x " +
           std::to_string(height) + " pixels)";
}

void checkPictureSize(const std::string& familyText, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) throw PictureError(familyText);
    if (!withinPictureLimit(width, height))
        throw PictureError(tooLargeText(familyText, width, height));
}

QSize fittedSize(QSize size, QSize bounds) {
    if (size.width() <= bounds.width() && size.height() <= bounds.height()) return size;
    return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

PicturePreview previewOfWhole(const QImage& whole, QSize bounds) {
    const QSize fitted = fittedSize(whole.size(), bounds);
    if (fitted == whole.size()) return {whole, whole.size()};
    return {whole.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), whole.size()};
}

} // namespace pictures::detail

std::string pictureFileFilter() {
    std::string filter;
    for (const Family& family : pictureFamilies()) {
        std::string patterns;
        for (const char* extension : family.extensions)
            patterns += std::string(patterns.empty() ? "" : ";") + "*." + extension;
        filter += std::string(filter.empty() ? "" : "|") + family.dialogText + " (" + patterns +
                  ")|" + patterns;
    }
    return filter;
}

TilePicture loadTilePicture(const std::string& path) {
    const Family& family = familyFor(path);
    return family.decodeShown(pictureBytes(path, family));
}

PicturePreview loadPicturePreview(const std::string& path, QSize bounds) {
    const Family& family = familyFor(path);
    return family.decodePreview(pictureBytes(path, family), bounds);
}

} // namespace kvo
