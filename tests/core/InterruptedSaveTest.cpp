// Saves killed or failing at chosen system calls (strace's fault injection delivers SIGKILL or
// an error there), targets whose names leave little room beside them, and what else may stand
// at the names beside them. A killed save never costs the earlier content: it leaves the earlier
// file, or a backup of it that reads and saves report, and at most one temporary file of a fixed
// name, which the next save removes. A failed save leaves a backup only where the file may hold
// part of the new content, and says so.

#include "ErrorText.h"
#include "PaintedMaps.h"
#include "TempFolder.h"
#include "ToolRun.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

const char kStrace[] = "/usr/bin/strace";

// A name of `length` bytes ending in ".txt".
std::string nameOfLength(std::size_t length) { return std::string(length - 4, 'n') + ".txt"; }

bool straceWorks() {
    return access(kStrace, X_OK) == 0 &&
           runProgram(kStrace, {"-o", "/dev/null", "/bin/true"}).status == 0;
}

struct KilledSave {
    const char* name;
    std::size_t nameLength;
    bool hardLinked;
    // strace's options that pick where the save is killed; `folder` and `target` fill them in.
    std::vector<std::string> (*injection)(const std::string& folder, const std::string& target);
    bool leavesBackup;    // the earlier content stays in ".NAME.kvo-backup"
    bool leavesTemporary; // the new content stays in ".NAME.kvo-temp"
};

void PrintTo(const KilledSave& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> killedAt(const char* call) {
    return {"-e", std::string("inject=") + call + ":signal=SIGKILL"};
}

const KilledSave kKilledSaves[] = {
    // In place, after the new content is written over the old and before the file is cut to
    // its length: without the backup the file held the new content and the old one's tail.
    {"InPlaceAtTheCut", 8, true,
     [](const std::string&, const std::string&) { return killedAt("ftruncate"); }, true, false},
    {"InPlaceAtTheCutWithA255ByteName", 255, true,
     [](const std::string&, const std::string&) { return killedAt("ftruncate"); }, true, false},
    // Before the new file has a name: an anonymous file leaves nothing.
    {"BeforeTheNewFileIsNamed", 8, false,
     [](const std::string&, const std::string&) { return killedAt("fsync"); }, false, false},
    // Between naming the new file and renaming it over the target.
    {"AtTheRename", 255, false,
     [](const std::string&, const std::string&) { return killedAt("rename"); }, false, true},
    // Where the folder makes no anonymous file: its O_TMPFILE open (the second open of the
    // paths traced, after the target's) fails as on such a file system. strace matches a
    // rename by the name it renames, the temporary one.
    {"AtTheRenameOfANamedTemporary", 8, false,
     [](const std::string& folder, const std::string& target) {
         const std::string temporary =
             folder + "/." + fs::path(target).filename().string() + ".kvo-temp";
         return std::vector<std::string>{"-P", folder,
                                         "-P", target,
                                         "-P", temporary,
                                         "-e", "inject=openat:error=EOPNOTSUPP:when=2",
                                         "-e", "inject=rename:signal=SIGKILL"};
     },
     false, true},
};

class KilledSaveTest : public testing::TestWithParam<KilledSave> {};

TEST_P(KilledSaveTest, LosesNothingAndTheNextSaveClearsUp) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace a program here";
    const KilledSave& c = GetParam();
    TempFolder folder;
    const std::string name = nameOfLength(c.nameLength);
    const std::string earlier(1000, 'e'); // longer than the new content
    const std::string path = folder.write(name, earlier);
    if (c.hardLinked) fs::create_hard_link(path, folder.file("other.txt"));
    const std::string replacement = mapFileText(mapOf(2));
    std::vector<std::string> args{"-f", "-o", "/dev/null"};
    for (const std::string& option : c.injection(folder.path().string(), path))
        args.push_back(option);
    args.insert(args.end(), {KVO_SAVE_PROBE, path, replacement});
    const RunOutcome killed = runProgram(kStrace, args);
    ASSERT_EQ(killed.status, -1) << "the save was not killed: " << killed.err;

    std::set<std::string> expected{name};
    if (c.hardLinked) expected.insert("other.txt");
    const std::string backup = "." + name + ".kvo-backup";
    const std::string temporary = "." + name + ".kvo-temp";
    std::set<std::string> left = expected;
    if (c.leavesBackup) left.insert(backup);
    if (c.leavesTemporary) left.insert(temporary);
    const std::set<std::string> found = namesIn(folder.path());
    // A name too long for the fixed forms keeps its start and a hash of the whole name.
    const auto shortened = [&](const std::string& suffix) {
        return std::count_if(found.begin(), found.end(), [&](const std::string& n) {
            return n.size() <= 255 && n.starts_with(".nnn") && n.ends_with(suffix);
        });
    };
    if (c.nameLength > 240) {
        EXPECT_EQ(shortened(".kvo-backup"), c.leavesBackup ? 1 : 0);
        EXPECT_EQ(shortened(".kvo-temp"), c.leavesTemporary ? 1 : 0);
        EXPECT_EQ(found.size(), left.size());
    } else {
        EXPECT_EQ(found, left);
    }
    if (!c.leavesBackup) {
        EXPECT_EQ(readBytes(path), earlier);
    }
    for (const std::string& n : found) {
        if (n.ends_with(".kvo-backup")) {
            EXPECT_EQ(readBytes(folder.file(n)), earlier);
        }
        if (n.ends_with(".kvo-temp")) {
            EXPECT_EQ(readBytes(folder.file(n)), replacement);
        }
    }

    if (c.leavesBackup) {
        // Reads and saves report the backup until it is deleted.
        std::string backupPath;
        for (const std::string& n : found)
            if (n.ends_with(".kvo-backup")) backupPath = folder.file(n);
        MapGrid grid;
        EXPECT_EQ(errorText<InterruptedSaveError>([&] { readMapFile(grid, path); }),
                  "An interrupted save left the earlier content of this file in " + backupPath +
                      "; delete that copy once it is no longer needed");
        const std::string before = readBytes(path);
        EXPECT_EQ(errorText<InterruptedSaveError>([&] { replaceFileContent(path, "new"); }),
                  "An interrupted save left the earlier content of this file in " + backupPath +
                      "; nothing was written. Delete that copy once it is no longer needed, "
                      "then save again");
        EXPECT_EQ(readBytes(path), before);
        fs::remove(backupPath);
    }
    replaceFileContent(path, replacement);
    EXPECT_EQ(readBytes(path), replacement);
    EXPECT_EQ(namesIn(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledSaveTest, testing::ValuesIn(kKilledSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// A hard-linked file is rewritten in place, its earlier content kept in a backup meanwhile.
// Where the save fails, the error says what the file holds and where the backup is, if any.
enum class Holds { Earlier, New, Either };

struct FailedInPlaceSave {
    const char* name;
    const char* injection; // strace's -e option
    Holds holds;
    bool leavesBackup;
    const char* error; // %B stands for the backup's path
};

void PrintTo(const FailedInPlaceSave& c, std::ostream* out) { *out << c.name; }

const FailedInPlaceSave kFailedInPlaceSaves[] = {
    // The backup is whole but its name could not be synced: the rewrite does not begin.
    {"AtTheFolderSyncAfterTheBackup", "inject=fsync:error=EIO:when=2", Holds::Earlier, false,
     "I/O error 5"},
    {"AtTheRemovalOfTheBackup", "inject=unlink,unlinkat:error=EIO", Holds::New, true,
     "I/O error 5: the file holds its new content, but the copy of the earlier content in %B "
     "could not be removed; delete it, then save again"},
    {"AtTheCutAndAgainAtTheWriteBack", "inject=ftruncate:error=EIO", Holds::Either, true,
     "I/O error 5: the file may hold part of the new content; its earlier content is kept in "
     "%B"},
};

class FailedInPlaceSaveTest : public testing::TestWithParam<FailedInPlaceSave> {};

TEST_P(FailedInPlaceSaveTest, LeavesABackupOnlyWhereTheFileMayHoldPartOfTheNewContent) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace a program here";
    const FailedInPlaceSave& c = GetParam();
    TempFolder folder;
    const std::string earlier(1000, 'e'); // longer than the new content
    const std::string path = folder.write("m.txt", earlier);
    fs::create_hard_link(path, folder.file("other.txt"));
    const std::string replacement = mapFileText(mapOf(2));
    // LeakSanitizer, which cannot look for leaks under ptrace, would fail the probe at its exit.
    const RunOutcome failed = runProgram(
        kStrace, {"-f", "-o", "/dev/null", "-e", c.injection, KVO_SAVE_PROBE, path, replacement},
        {"", {"ASAN_OPTIONS=detect_leaks=0"}, {}});
    const std::string backup = folder.file(".m.txt.kvo-backup");
    std::string error = c.error;
    if (const std::size_t at = error.find("%B"); at != std::string::npos)
        error.replace(at, 2, backup);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, error + "\n");
    if (c.holds != Holds::Either) {
        EXPECT_EQ(readBytes(path), c.holds == Holds::New ? replacement : earlier);
    }
    std::set<std::string> left{"m.txt", "other.txt"};
    if (c.leavesBackup) left.insert(".m.txt.kvo-backup");
    EXPECT_EQ(namesIn(folder.path()), left);
    if (c.leavesBackup) {
        EXPECT_EQ(readBytes(backup), earlier);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedInPlaceSaveTest, testing::ValuesIn(kFailedInPlaceSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// Something at the names beside a file that a save did not leave there: a folder, a pipe, a
// link that leads nowhere. None is a backup; each is named where it stands in a save's way.
struct Obstacle {
    const char* name;
    void (*make)(const std::string& at);
    const char* kind;
    bool removable; // at the temporary name, a save clears it away
};

void PrintTo(const Obstacle& o, std::ostream* out) { *out << o.name; }

const Obstacle kObstacles[] = {
    {"Folder", [](const std::string& at) { fs::create_directory(at); }, "a folder", false},
    {"Pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "a pipe", true},
    {"LinkLeadingNowhere", [](const std::string& at) { fs::create_symlink("missing", at); },
     "a symbolic link that leads nowhere", true},
};

class ObstacleTest : public testing::TestWithParam<Obstacle> {};

// Reads and renaming saves pass it by; an in-place rewrite would need its name for the backup.
TEST_P(ObstacleTest, AtTheBackupsNameRefusesOnlyARewriteInPlaceNamingIt) {
    const Obstacle& o = GetParam();
    TempFolder folder;
    const std::string path = folder.write("m.txt", mapFileText(mapOf(1)));
    const std::string backup = folder.file(".m.txt.kvo-backup");
    o.make(backup);
    MapGrid grid;
    EXPECT_EQ(errorText<EditorError>([&] { readMapFile(grid, path); }), "");
    EXPECT_EQ(errorText<EditorError>([&] { writeMapFile(mapOf(2), path); }), "");
    EXPECT_EQ(readBytes(path), mapFileText(mapOf(2)));

    fs::create_hard_link(path, folder.file("other.txt"));
    EXPECT_EQ(errorText<EditorError>([&] { writeMapFile(mapOf(3), path); }),
              "File access denied: " + backup + ", " + o.kind +
                  ", stands where the earlier content is kept while the file is rewritten in "
                  "place; nothing was written. Remove it, then save again");
    EXPECT_EQ(readBytes(path), mapFileText(mapOf(2)));
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"m.txt", "other.txt", ".m.txt.kvo-backup"}));
}

TEST_P(ObstacleTest, AtTheTemporaryNameIsClearedAwayOrNamed) {
    const Obstacle& o = GetParam();
    TempFolder folder;
    const std::string path = folder.write("m.txt", mapFileText(mapOf(1)));
    const std::string temporary = folder.file(".m.txt.kvo-temp");
    o.make(temporary);
    const std::string error = errorText<EditorError>([&] { writeMapFile(mapOf(2), path); });
    if (o.removable) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(readBytes(path), mapFileText(mapOf(2)));
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"m.txt"});
    } else {
        EXPECT_EQ(error, "File access denied: " + temporary + ", " + o.kind +
                             ", stands where the new content goes before it takes the file's "
                             "name; nothing was written. Remove it, then save again");
        EXPECT_EQ(readBytes(path), mapFileText(mapOf(1)));
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"m.txt", ".m.txt.kvo-temp"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleTest, testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

// A temporary name built by adding to the target's once passed NAME_MAX ("I/O error 36").
TEST(LongNames, TargetsOfUpTo255BytesSaveAndLeaveNothingBeside) {
    TempFolder folder;
    for (std::size_t length = 240; length <= 255; ++length) {
        const std::string path = folder.write(nameOfLength(length), "old");
        replaceFileContent(path, "new");
        EXPECT_EQ(readBytes(path), "new") << length;
        fs::create_hard_link(path, folder.file("link"));
        replaceFileContent(path, "newer");
        EXPECT_EQ(readBytes(folder.file("link")), "newer") << length;
        fs::remove(folder.file("link"));
        const std::string fresh = folder.file(std::string(length - 4, 'f') + ".txt");
        replaceFileContent(fresh, "created");
        EXPECT_EQ(readBytes(fresh), "created") << length;
        EXPECT_EQ(namesIn(folder.path()).size(), 2u) << length;
        fs::remove(path);
        fs::remove(fresh);
    }
}

} // namespace
