// Saves of a file that another program holds locked. Any program that may read a file may lock
// it (`flock -s level.txt sleep 600`), so a save tries the lock without blocking, again and again
// for a bounded time, then fails saying so, having written nothing; a lock let go meanwhile lets
// the save through.

#include "ChildProcess.h"
#include "ErrorText.h"
#include "JoinedMaps.h"
#include "PaintedMaps.h"
#include "ReadersLock.h"
#include "TempFolder.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace kvo;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

struct LockedSave {
    const char* name;
    // Makes the file a save writes in `folder` and gives its path.
    std::string (*make)(const TempFolder& folder);
    // The name, in the folder, of the file whose lock a reader holds.
    const char* locked;
    // Saves `path` and gives the error's text.
    std::string (*save)(const std::string& path, const LockWait& wait);
    // The error's text, `path` standing for %P and the folder for %F.
    const char* error;
};

void PrintTo(const LockedSave& c, std::ostream* out) { *out << c.name; }

std::string filled(const std::string& text, const std::string& path, const fs::path& folder) {
    std::string out = text;
    for (const auto& [mark, value] : {std::pair{"%P", path}, {"%F", folder.string()}})
        for (std::size_t at; (at = out.find(mark)) != std::string::npos;)
            out.replace(at, 2, value);
    return out;
}

std::string saveMap(const std::string& path, const LockWait& wait) {
    return errorText<InOutError>([&] { writeMapFile(mapOf(3), path, wait); });
}

const LockedSave kLockedSaves[] = {
    {"Map", [](const TempFolder& f) { return f.write("m.txt", mapFileText(mapOf(1))); }, "m.txt",
     saveMap, "I/O error 11: another program holds the file"},
    {"HardLinkedMap",
     [](const TempFolder& f) {
         const std::string path = f.write("m.txt", mapFileText(mapOf(1)));
         fs::create_hard_link(path, f.file("link.txt"));
         return path;
     },
     "m.txt", saveMap, "I/O error 11: another program holds the file"},
    {"JoinedMap",
     [](const TempFolder& f) {
         return f.write("m.txt", joinedSeededText({1, 2}, "*"));
     },
     "m.txt",
     [](const std::string& path, const LockWait& wait) {
         return errorText<InOutError>([&] { writeMapIntoJoinedFile(mapOf(3), path, 2, 2, wait); });
     },
     "I/O error 11: another program holds the file"},
    {"Settings", [](const TempFolder& f) { return f.write("config", "[FIGURAS]\r\n0=\r\n"); },
     "config",
     [](const std::string& path, const LockWait& wait) {
         return errorText<SettingsError>(
             [&] { SettingsFile(path, wait).write("RECENTES", "0", "a.txt"); });
     },
     "Unable to write to %P: another program holds the file"},
    // What a killed save left at the temporary name, held by a program that reads it.
    {"LeftoverTemporary",
     [](const TempFolder& f) {
         f.write(".m.txt.kvo-temp", "left by a killed save");
         return f.write("m.txt", mapFileText(mapOf(1)));
     },
     ".m.txt.kvo-temp", saveMap, "I/O error 11: another program holds %F/.m.txt.kvo-temp"},
};

class LockedSaveTest : public testing::TestWithParam<LockedSave> {};

// The save runs in a child process with a deadline, so that one waiting for ever fails.
TEST_P(LockedSaveTest, FailsAfterTheWaitSayingWhyAndWritesNothing) {
    const LockedSave& c = GetParam();
    TempFolder folder;
    const std::string path = c.make(folder);
    const std::string locked = folder.file(c.locked);
    const std::string before = readBytes(path), lockedBefore = readBytes(locked);
    const std::set<std::string> names = namesIn(folder.path());
    const ReadersLock reader(locked);
    ASSERT_TRUE(reader.held());
    const int status = inChild(
        [&] {
            int pauses = 0;
            LockWait wait{milliseconds(300), [&](milliseconds pause) {
                              ++pauses;
                              std::this_thread::sleep_for(pause);
                          }};
            const std::string error = c.save(path, wait);
            if (error != filled(c.error, path, folder.path())) {
                std::fprintf(stderr, "error: \"%s\"\n", error.c_str());
                return 1;
            }
            return pauses > 0 ? 0 : 2;
        },
        20);
    EXPECT_EQ(status, 0) << "1: another error, 2: no pause, 99: still waiting after 20 s";
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(readBytes(locked), lockedBefore);
    EXPECT_EQ(namesIn(folder.path()), names);
}

INSTANTIATE_TEST_SUITE_P(Saves, LockedSaveTest, testing::ValuesIn(kLockedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// A reader that lets go within the wait: the save, with the wait every save has, goes through.
TEST(LockedFiles, ALockLetGoWithinTheWaitLetsTheSaveThrough) {
    TempFolder folder;
    const std::string path = folder.write("m.txt", mapFileText(mapOf(1)));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t reader = fork();
    if (reader == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_SH) == 0;
        if (write(ready[1], locked ? "y" : "n", 1) != 1) _exit(1);
        std::this_thread::sleep_for(milliseconds(300));
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y') << "the reader could not lock the file";
    EXPECT_EQ(errorText<InOutError>([&] { writeMapFile(mapOf(4), path); }), "");
    waitpid(reader, nullptr, 0);
    EXPECT_EQ(readBytes(path), mapFileText(mapOf(4)));
}

} // namespace
