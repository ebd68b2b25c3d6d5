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

// The verbs read map files into maps of 50 x 10.
std::string cellPlace(int slot) {
    if (!kPlainMapSize.holdsCell(slot))
        return "slot " + std::to_string(slot) + ", after the map's " +
               std::to_string(kPlainMapSize.cells()) + " cells";
    return kPlainMapSize.cellName(slot);
}

// What the user can do about the common causes of a bad character.
std::string hintFor(const MapCharacterError& error) {
    const char c = error.offending();
    if (c == '\r' || c == '\n') {
        const bool complete = error.slot() == kPlainMapSize.cells() + 1;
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

// As far as the editor's map reader goes, and one byte beyond it, far beyond a joined map (5020
// bytes): what lies further in a map file matters only in that it is there.
constexpr std::size_t kMapBytesRead = std::size_t{kMapReadLimit} + 1;

[[noreturn]] void refuseJoinedMap(const std::string& path, int maps) {
    throw ToolError(visible(path) + ": " + joinedMapDescription(maps) +
                    ", not a single map; 'kvo-map split' writes its maps as files");
}

} // namespace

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
            path, [&] { file.bytes = readFileStart(path, kMapBytesRead, NamedBy::User); });
        file.more = file.bytes.size() > kMapBytesRead;
        if (file.more) file.bytes.resize(kMapBytesRead);
        return file;
    });
}

JoinedMap readTileRows(const MapFormats& formats, const std::string& path, bool joined) {
    const MapFileBytes file = readMapFileBytes(path);
    return namingFile(path, [&] {
        const MapFormat& format = joined ? *formats.named("joined") : formats.recognise(file.bytes);
        return format.read({path, file.bytes, file.more}).map;
    });
}

JoinedMap readTileRows(const Invocation& invocation, const std::string& path) {
    return readTileRows(*invocation.formats, path, invocation.has("--joined"));
}

MapGrid readSingleMap(const std::string& path, MapReading reading) {
    const MapFileBytes file = readMapFileBytes(path);
    return namingFile(path, [&] {
        if (const std::optional<JoinedMap> found = recogniseJoinedMap(file.bytes))
            refuseJoinedMap(path, found->maps());
        MapGrid grid;
        readMapText(grid, file.bytes, reading);
        return grid;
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
