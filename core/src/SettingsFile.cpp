#include "kvo/SettingsFile.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"

#include "FileBytes.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvo {

namespace {

constexpr std::size_t kLongestValue = 2047; // what a 2048-character buffer holds
// The editor writes a few dozen entries of at most 2 KB; a file past this size is not one of
// its settings files and is left unread, as an unreadable one, so that no file can make every
// read of a setting slow or large.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

// One line of the file: its text and the line end that followed it ("\r\n", "\n" or none).
struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> splitLines(const std::string& content) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t lf = content.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back({content.substr(start), {}});
            break;
        }
        const bool cr = lf > start && content[lf - 1] == '\r';
        lines.push_back({content.substr(start, lf - start - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
        start = lf + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The section a line opens, if it is a section header "[name]".
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return line.substr(1, close - 1);
}

bool isEntryOf(std::string_view line, std::string_view key) {
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && sameName(line.substr(0, equals), key);
}

// Where a section lies in the lines: its header and the line after its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name || !sameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end].text))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findEntry(const std::vector<Line>& lines, SectionSpan span,
                                     std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (isEntryOf(lines[i].text, key)) return i;
    return std::nullopt;
}

// The whole file; nothing for a missing or unreadable one, a folder, a pipe or a device, or a
// file longer than kLargestFile. The open does not block, as it would on a pipe without a
// writer.
std::optional<std::string> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat info {};
    int err = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        std::uint64_t(info.st_size) <= kLargestFile)
        content = detail::readAtMost(fd, kLargestFile, err);
    ::close(fd);
    return content;
}

// Sets `key` of `section` to `value`, adding the entry, and the section, where they are missing.
void setEntry(std::vector<Line>& lines, std::string_view section, std::string_view key,
              std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (const auto span = findSection(lines, section)) {
        if (const auto found = findEntry(lines, *span, key)) {
            lines[*found].text = entry;
        } else {
            // After the section's last non-blank line, so blank lines between sections stay.
            std::size_t at = span->end;
            while (at > span->header + 1 && trimmed(lines[at - 1].text).empty())
                --at;
            if (lines[at - 1].end.empty()) lines[at - 1].end = "\r\n";
            lines.insert(lines.begin() + std::ptrdiff_t(at), Line{entry, "\r\n"});
        }
        return;
    }
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\r\n";
    std::string header = "[";
    header.append(section).append("]");
    lines.push_back({std::move(header), "\r\n"});
    lines.push_back({entry, "\r\n"});
}

// Whether nothing is there by the name `path`.
bool isMissing(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// Makes the missing folders that `path` lies in, the user's alone to enter; a failure shows as
// the failure of the write that follows.
void makeFoldersOf(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

// The lines of the settings file, or of its defaults while it does not exist; none for a file
// that cannot be read.
std::vector<Line> linesOfFile(const SettingsPlace& place) {
    std::optional<std::string> content = readWhole(place.path);
    if (!content && !place.defaults.empty() && isMissing(place.path))
        content = readWhole(place.defaults);
    return content ? splitLines(*content) : std::vector<Line>();
}

// An entry's value: the rest of its line after the first '=', at most kLongestValue of it.
std::string valueOf(const std::string& entry) {
    return entry.substr(entry.find('=') + 1, kLongestValue);
}

std::string joined(const std::vector<Line>& lines) {
    std::string content;
    for (const Line& line : lines)
        content += line.text + line.end;
    return content;
}

} // namespace

std::string SettingsFile::read(std::string_view section, std::string_view key) const {
    const std::vector<Line> lines = linesOfFile(place_);
    const auto span = findSection(lines, section);
    if (!span) return {};
    const auto entry = findEntry(lines, *span, key);
    if (!entry) return {};
    return valueOf(lines[*entry].text);
}

std::vector<SettingsEntry> SettingsFile::readSection(std::string_view section) const {
    const std::vector<Line> lines = linesOfFile(place_);
    std::vector<SettingsEntry> entries;
    const auto span = findSection(lines, section);
    if (!span) return entries;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const std::string& text = lines[i].text;
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) continue;
        entries.push_back(
            {std::string(trimmed(std::string_view(text).substr(0, equals))), valueOf(text)});
    }
    return entries;
}

// The file is locked from the reading of its earlier content to its replacement, so that a
// write of another process in the meantime is not lost; the writes of two processes at once
// take turns, each waiting for the other. The first write starts from the defaults' content,
// where there are defaults.
void SettingsFile::write(std::string_view section, std::string_view key, std::string_view value) {
    write(section, {{std::string(key), std::string(value)}}, wait_);
}

void SettingsFile::write(std::string_view section, const std::vector<SettingsEntry>& entries,
                         const LockWait& wait) {
    const std::string unableToWrite = "Unable to write to " + place_.path;
    for (const SettingsEntry& entry : entries)
        if (!settingsCanHold(entry.value))
            throw SettingsError(unableToWrite + ": a value cannot hold a line break");
    const auto withEntries = [&](const EarlierFile& earlier) {
        if (earlier.kind() == EarlierFile::Kind::PipeOrDevice)
            throw SettingsError(unableToWrite + ": it is a pipe or a device, not a regular file");
        const std::optional<std::string> content =
            earlier.kind() == EarlierFile::Kind::Missing && !place_.defaults.empty()
                ? readWhole(place_.defaults).value_or(std::string())
                : earlier.content(kLargestFile);
        if (!content)
            throw SettingsError(unableToWrite + ": the file is larger than " +
                                std::to_string(kLargestFile >> 20) +
                                " MiB, far more than settings need, and was left as it is");
        std::vector<Line> lines = splitLines(*content);
        for (const SettingsEntry& entry : entries)
            setEntry(lines, section, entry.key, entry.value);
        return joined(lines);
    };
    if (place_.makesFolders) makeFoldersOf(place_.path);
    try {
        updateFileContent(place_.path, withEntries, wait);
    } catch (const InterruptedSaveError& error) {
        throw SettingsError(unableToWrite + ": an interrupted save left its earlier content in " +
                            error.backup() + "; delete that copy once it is no longer needed");
    } catch (const InOutError& error) {
        throw SettingsError(error.reason().empty() ? unableToWrite
                                                   : unableToWrite + ": " + error.reason());
    }
}

} // namespace kvo
