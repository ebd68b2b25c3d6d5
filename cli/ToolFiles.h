#pragma once
// How the verbs name files in their messages, read map files and write their outputs.

#include "kvo/FilesTogether.h"
#include "kvo/FormatFiles.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapFormats.h"
#include "kvo/MapGrid.h"

#include <string>
#include <vector>

namespace kvo::cli {

struct Invocation;

// A failure whose text already names its file (shown `visible`) and place; printed as it is.
using ToolError = kvo::FileRefusal;
using kvo::NamedBy;
using kvo::readBoundedFile;
using kvo::refuseIrregularFile;
using kvo::visible;

// The message for the exception being handled, which arose while working on `file`:
// "FILE: TEXT", the editor's own text with its context, both shown `visible` so that no name
// can forge a line of output. A bad map character adds where it stands ("row 1, column 3
// (cell 3): ") and is shown visibly ('\r', '\0', '\x1a'); a line break gets a hint on what to
// do. A ToolError's text is kept as it is.
std::string failureText(const std::string& file);

// Runs `work`; any failure but a ToolError becomes a ToolError naming `file`.
template <typename Work>
auto namingFile(const std::string& file, Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const ToolError&) {
        throw;
    } catch (const std::exception&) {
        throw ToolError(failureText(file));
    }
}

// Prints the text of the exception being handled on stderr; returns kFailed.
int reportFailure();

// The first bytes of a map file the user names, as far as the editor's map reader could go and
// far beyond any joined map, and whether more follow. Every verb reads a map file once, so that
// a pipe serves as well as a file. Failures throw ToolError.
struct MapFileBytes {
    std::string bytes;
    bool more = false;
};
MapFileBytes readMapFileBytes(const std::string& path);

// The tiles of the map file `path` in the format its content tells, as the editor tells it (a
// joined map of 2 ... 10 maps read as one; any other file read into a fresh map as the editor's
// Abrir reads it), or as a joined map when `joined` is set (a map being a joined map of one).
// Failures throw ToolError.
JoinedMap readTileRows(const MapFormats& formats, const std::string& path, bool joined);
// The same with the verb's formats, `joined` when it was given --joined.
JoinedMap readTileRows(const Invocation& invocation, const std::string& path);

// The file `path` read into a fresh map as the editor's Abrir reads it (`reading` as asked); a
// joined map is refused, saying what it is. Failures throw ToolError.
MapGrid readSingleMap(const std::string& path, MapReading reading = MapReading::Strict);

// Throws ToolError when the rows of `joined`, read from `path`, do not all end as its first
// row does: "FILE: row 4 ends in a line break, row 1 in '*'", then `consequence`.
void refuseMixedRowEnds(const std::string& path, const JoinedMap& joined,
                        const std::string& consequence);

// The name that stands for standard output in place of an output file.
inline constexpr char kStandardStream[] = "-";

// Writes `content` to `path` (replaced atomically when it is a regular file, written to when
// it is a device or a pipe), or to standard output for "-". A name of a folder is refused.
// Failures throw ToolError.
void writeOutput(const std::string& path, const std::string& content);

// Writes every file of `files` or none of them: each is checked first (no folder, no input,
// no file twice), then they are written together (FilesTogether.h); "-", standard output, is
// written last. `inputs` are every file the verb read. Failures throw ToolError.
void writeOutputs(const std::vector<FileContent>& files, const std::vector<std::string>& inputs);

// Throws ToolError when an output is the same file as an input, by any name, hard link or
// symbolic link: the input would be lost. The inputs are every file the verb read.
void refuseOutputsOverInputs(const std::vector<std::string>& outputs,
                             const std::vector<std::string>& inputs);

// Throws ToolError when the output `path` names a folder: one that exists, or a name ending
// in '/', "." or "..".
void refuseFolderAsOutput(const std::string& path);

} // namespace kvo::cli
