#pragma once
// The run-time library's text files: one byte a character, a byte 0x1A ends the text, and
// every failing call raises an InOutError with the library's wording.

#include <cstddef>
#include <string>

namespace kvo {

inline constexpr char kEndOfText = '\x1A';

// Which files a reader opens. The editor opens regular files only, without blocking: a pipe
// or a device chosen in a dialog or named in a file would stall it or never end. The tool also
// reads a pipe or a device that its user names, such as /dev/stdin or a shell's <(...).
enum class Openable { RegularFiles, AlsoPipesAndDevices };

class TextFileReader {
public:
    // Opens `path` for reading; a missing file, a folder, a refused open and a file that is not
    // `openable` throw InOutError ("File access denied" for a folder, a pipe or a device).
    explicit TextFileReader(const std::string& path, Openable openable = Openable::RegularFiles);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // True at the physical end or when the next byte is 0x1A.
    bool atEnd();
    // The next byte; at the end of the text it yields 0x1A, again and again.
    char readChar();
    void close();

private:
    bool fill();

    int fd_ = -1;
    std::string path_;
    char buffer_[4096];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool ended_ = false;
};

class TextFileWriter {
public:
    // Creates `path`, or empties it when it exists.
    explicit TextFileWriter(const std::string& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeString(const std::string& s);
    // Writes what is buffered and closes; an error of the last writes surfaces here.
    void close();

private:
    void flush();

    int fd_ = -1;
    std::string path_;
    std::string pending_;
};

} // namespace kvo
