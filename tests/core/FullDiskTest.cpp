// Each writer of the editor's files (a map, the settings file, the join's output) meets a real
// fault of the file system midway: a small file system that is full, and a file-size limit.
// It gives its message and the earlier file stays byte for byte, with nothing left beside it.

#include "ChildProcess.h"
#include "ErrorText.h"
#include "PaintedMaps.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

const std::string kEarlier = "[RECENTES]\r\n0=/earlier.txt\r\n";

// Writes to `target` as the writer does, reading any input from `inputs`; gives the message
// of the failure, or the empty text when the write went through.
using Write = std::string (*)(const std::string& target, const TempFolder& inputs);

std::string writeMap(const std::string& target, const TempFolder&) {
    return errorText<InOutError>([&] { writeMapFile(mapOf(3), target); });
}

std::string writeSettings(const std::string& target, const TempFolder&) {
    return errorText<SettingsError>(
        [&] { SettingsFile(target).write("FIGURAS", "0", std::string(600, 'p')); });
}

std::string writeJoin(const std::string& target, const TempFolder& inputs) {
    JoinRequest request;
    request.inputs[0] = inputs.write("a.txt", mapFileText(mapOf(1)));
    request.inputs[1] = inputs.write("b.txt", mapFileText(mapOf(2)));
    request.output = target;
    return errorText<InOutError>([&] { joinMaps(request, [](int) {}); });
}

struct Writer {
    const char* name;
    Write write;
    bool settingsText; // its message is the settings file's, else the run-time library's
};

const Writer kWriters[] = {
    {"Map", writeMap, false}, {"Settings", writeSettings, true}, {"JoinOutput", writeJoin, false}};

std::string expectedMessage(const Writer& writer, const std::string& target) {
    return writer.settingsText ? "Unable to write to " + target : "Disk full";
}

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

class FullDisk : public testing::TestWithParam<Writer> {};

// A file system of 64 KiB in memory, filled up once the earlier file is on it. Mounting needs
// root's right to mount; without it the case is skipped.
TEST_P(FullDisk, AFullFileSystemGivesTheMessageAndKeepsTheEarlierFile) {
    TempFolder mountPoint, inputs;
    if (geteuid() != 0 || mount("kvo-test", mountPoint.path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no right to mount a small file system here";
    const std::string target = (mountPoint.path() / "earlier").string();
    std::ofstream(target, std::ios::binary) << kEarlier;
    {
        std::ofstream filler(mountPoint.path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i)
            filler.write(block.data(), std::streamsize(block.size()));
    }
    const auto entries = std::distance(fs::directory_iterator(mountPoint.path()), {});
    const int status = inChild([&] {
        return GetParam().write(target, inputs) == expectedMessage(GetParam(), target) ? 0 : 1;
    });
    const std::string after = readBytes(target);
    const auto entriesAfter = std::distance(fs::directory_iterator(mountPoint.path()), {});
    umount(mountPoint.path().c_str());
    EXPECT_EQ(status, 0) << "the write did not fail with its message";
    EXPECT_EQ(after, kEarlier);
    EXPECT_EQ(entriesAfter, entries);
}

TEST_P(FullDisk, AFileSizeLimitGivesTheMessageAndKeepsTheEarlierFile) {
    TempFolder folder, inputs;
    const std::string target = folder.write("earlier", kEarlier);
    const int status = inChild([&] {
        signal(SIGXFSZ, SIG_IGN); // so the write fails with EFBIG instead of ending the process
        const rlimit limit{200, 200};
        setrlimit(RLIMIT_FSIZE, &limit);
        return GetParam().write(target, inputs) == expectedMessage(GetParam(), target) ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the write did not fail with its message";
    EXPECT_EQ(readBytes(target), kEarlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk, testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
