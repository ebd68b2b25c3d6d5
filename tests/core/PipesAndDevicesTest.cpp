// Pipes and devices where the editor expects a file: a pipe without a writer blocks a plain
// open for ever, a device may never end. The editor's readers refuse both at once with their
// own message; the tool still reads a pipe its user names.

#include "ChildProcess.h"
#include "ErrorText.h"
#include "PaintedMaps.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

// What a reader made of a file that is no regular file: its message, or the value it read.
using Reading = std::string (*)(const std::string& path, const TempFolder& folder);

std::string readMap(const std::string& path, const TempFolder&) {
    MapGrid grid;
    return errorText<InOutError>([&] { readMapFile(grid, path); });
}

std::string readJoined(const std::string& path, const TempFolder&) {
    return errorText<InOutError>([&] { recogniseJoinedMapFile(path); });
}

std::string joinInput(const std::string& path, const TempFolder& folder) {
    JoinRequest request;
    request.inputs[0] = path;
    request.output = folder.file("joined.txt");
    const std::string error = errorText<InOutError>([&] { joinMaps(request, [](int) {}); });
    return fs::exists(request.output) ? "written" : error;
}

std::string readSettings(const std::string& path, const TempFolder&) {
    return "read '" + SettingsFile(path).read("RECENTES", "0") + "'";
}

struct Reader {
    const char* name;
    Reading read;
    const char* outcome;
};

const Reader kReaders[] = {
    {"MapFile", readMap, "File access denied"},
    {"JoinedMap", readJoined, "File access denied"},
    {"JoinInput", joinInput, "File access denied"},
    {"SettingsFile", readSettings, "read ''"},
};

// A blocking read or write holds a child process no longer than this.
constexpr unsigned kDeadlineSeconds = 5;

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

class EditorReader : public testing::TestWithParam<Reader> {};

TEST_P(EditorReader, RefusesAPipeWithoutAWriterAtOnce) {
    TempFolder folder;
    const std::string fifo = folder.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Reader& reader = GetParam();
    const int status = inChild([&] { return reader.read(fifo, folder) == reader.outcome ? 0 : 1; },
                               kDeadlineSeconds);
    EXPECT_EQ(status, 0) << (status == 99 ? "the read blocked" : "another outcome");
}

TEST_P(EditorReader, RefusesADeviceThatNeverEnds) {
    TempFolder folder;
    fs::create_symlink("/dev/zero", folder.file("zero"));
    EXPECT_EQ(GetParam().read(folder.file("zero"), folder), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Readers, EditorReader, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorWriter, RefusesASettingsFileThatIsAPipeWithoutAReaderAndSaysWhy) {
    TempFolder folder;
    const std::string fifo = folder.file("config");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string refused =
        "Unable to write to " + fifo + ": it is a pipe or a device, not a regular file";
    const int status = inChild(
        [&] {
            return errorText<SettingsError>(
                       [&] { SettingsFile(fifo).write("RECENTES", "0", "/m"); }) == refused
                       ? 0
                       : 1;
        },
        kDeadlineSeconds);
    EXPECT_EQ(status, 0) << (status == 99 ? "the write blocked" : "another outcome");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(ToolReader, ReadsAPipeItsUserNames) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = mapFileText(mapOf(6));
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    MapGrid grid;
    readMapFile(grid, "/proc/self/fd/" + std::to_string(ends[0]), MapReading::Strict,
                Openable::AlsoPipesAndDevices);
    close(ends[0]);
    EXPECT_EQ(mapFileText(grid), text);
}

// `yes '*' | tr -d '\n' | kvo-map check /dev/stdin`: the row ends are skipped without filling
// a cell, so only the byte bound ends the read.
TEST(ToolReader, StopsAnEndlessStreamOfRowEndsAtTheReadLimit) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        close(ends[0]);
        const std::string stars(4096, '*');
        while (write(ends[1], stars.data(), stars.size()) > 0) {
        }
        _exit(0);
    }
    close(ends[1]);
    const std::string path = "/proc/self/fd/" + std::to_string(ends[0]);
    const int status = inChild(
        [&] {
            MapGrid grid;
            return errorText<MapLengthError>([&] {
                       readMapFile(grid, path, MapReading::Strict, Openable::AlsoPipesAndDevices);
                   }) == "Reading stopped after 64 KiB, far more than a map file holds (510 bytes)"
                       ? 0
                       : 1;
        },
        kDeadlineSeconds);
    close(ends[0]);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(status, 0) << (status == 99 ? "the read did not end" : "another outcome");
}

} // namespace
