// Several files replaced as one step: a failure of any of them, before the renames, leaves
// every target as it was and nothing beside them.

#include "kvo/FilesTogether.h"

#include "ErrorText.h"
#include "FileSizeLimit.h"
#include "ReadersLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace kvo;
namespace fs = std::filesystem;

namespace {

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The failing file's index and text, or -1 and "" when every file was written.
struct Failure {
    long file = -1;
    std::string text;
};

Failure replaceAll(const std::vector<FileContent>& files) {
    try {
        replaceFilesTogether(files);
    } catch (const FileInGroupError& error) {
        return {static_cast<long>(error.file()), error.what()};
    }
    return {};
}

} // namespace

TEST(FilesTogether, WritesEveryFileAsASaveOfEachWould) {
    TempFolder folder;
    const std::string kept = folder.write("kept.txt", "earlier");
    fs::permissions(kept, fs::perms(0640));
    const std::string linked = folder.write("linked.txt", "earlier");
    fs::create_hard_link(linked, folder.file("other-name.txt"));
    fs::create_symlink("kept.txt", folder.file("link.txt"));
    const std::string created = folder.file("new.txt");
    const Failure failure = replaceAll(
        {{created, "new"}, {folder.file("link.txt"), "through the link"}, {linked, "in place"}});
    EXPECT_EQ(failure.file, -1) << failure.text;
    EXPECT_EQ(readBytes(created), "new");
    EXPECT_EQ(readBytes(kept), "through the link");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0640));
    EXPECT_TRUE(fs::is_symlink(folder.file("link.txt")));
    EXPECT_EQ(readBytes(folder.file("other-name.txt")), "in place");
    EXPECT_EQ(fs::hard_link_count(linked), 2u);
    EXPECT_EQ(entriesIn(folder.path()), 5u);
}

// Each case makes the last of three files fail; the first two, one there before and one new,
// are not written.
TEST(FilesTogether, AFailureOfAnyFileLeavesEveryTargetAsItWas) {
    const struct {
        const char* name;
        std::function<std::string(const TempFolder&)> lastTarget;
        std::string text; // "" for the interrupted save, whose text names the backup
        std::size_t contentSize = 3;
    } cases[] = {
        {"missing folder", [](const TempFolder& f) { return f.file("none/last.txt"); },
         "Path not found"},
        {"folder",
         [](const TempFolder& f) {
             fs::create_directory(f.file("last"));
             return f.file("last");
         },
         "File access denied"},
        {"interrupted save",
         [](const TempFolder& f) {
             f.write(".last.txt.kvo-backup", "what a killed save kept");
             return f.write("last.txt", "earlier");
         },
         ""},
        {"file-size limit", [](const TempFolder& f) { return f.file("last.txt"); }, "Disk full",
         1 << 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string earlier = folder.write("earlier.txt", "earlier");
        const std::string last = c.lastTarget(folder);
        const std::size_t entries = entriesIn(folder.path());
        Failure failure;
        {
            const FileSizeLimit limit(1 << 12);
            failure = replaceAll({{earlier, "new"},
                                  {folder.file("new.txt"), "new"},
                                  {last, std::string(c.contentSize, 'x')}});
        }
        EXPECT_EQ(failure.file, 2);
        if (c.text.empty())
            EXPECT_EQ(failure.text.rfind("An interrupted save left the earlier content", 0), 0u)
                << failure.text;
        else
            EXPECT_EQ(failure.text, c.text);
        EXPECT_EQ(readBytes(earlier), "earlier");
        EXPECT_EQ(entriesIn(folder.path()), entries);
    }
}

// A hard-linked target is rewritten in place by a save of its own; when a later such save
// fails, it gets its earlier content back.
TEST(FilesTogether, AHardLinkedTargetGetsItsContentBackWhenALaterOneFails) {
    TempFolder folder;
    const std::string first = folder.write("first.txt", "earlier first");
    const std::string second = folder.write("second.txt", "earlier second");
    fs::create_hard_link(first, folder.file("first-link.txt"));
    fs::create_hard_link(second, folder.file("second-link.txt"));
    const std::string created = folder.file("new.txt");
    Failure failure;
    {
        const FileSizeLimit limit(1 << 12);
        failure = replaceAll(
            {{created, "new"}, {first, "new first"}, {second, std::string(1 << 16, 'x')}});
    }
    EXPECT_EQ(failure.file, 2);
    EXPECT_EQ(failure.text, "Disk full");
    EXPECT_EQ(readBytes(folder.file("first-link.txt")), "earlier first");
    EXPECT_EQ(readBytes(folder.file("second-link.txt")), "earlier second");
    EXPECT_FALSE(fs::exists(created));
    EXPECT_EQ(entriesIn(folder.path()), 4u);
}

// A reader's lock on the last target is waited for the 5 s of a save, then named; the first
// target, renamed over only once every target is ready, stays as it was.
TEST(FilesTogether, AReadersLockOnOneFailsThemAllAfterTheWait) {
    TempFolder folder;
    const std::string first = folder.write("first.txt", "earlier");
    const std::string held = folder.write("held.txt", "earlier");
    Failure failure;
    {
        const ReadersLock reader(held);
        ASSERT_TRUE(reader.held());
        failure = replaceAll({{first, "new"}, {held, "new"}});
    }
    EXPECT_EQ(failure.file, 1);
    EXPECT_EQ(failure.text, "I/O error 11: another program holds the file");
    EXPECT_EQ(readBytes(first), "earlier");
    EXPECT_EQ(readBytes(held), "earlier");
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

// Locking one file under two names would wait for ever.
TEST(FilesTogether, TwoNamesOfOneFileAreRefused) {
    TempFolder folder;
    const std::string file = folder.write("a.txt", "earlier");
    fs::create_symlink("a.txt", folder.file("link.txt"));
    fs::create_hard_link(file, folder.file("hard.txt"));
    for (const char* other : {"link.txt", "hard.txt", "./a.txt"}) {
        SCOPED_TRACE(other);
        const Failure failure = replaceAll({{file, "one"}, {folder.file(other), "two"}});
        EXPECT_EQ(failure.file, 1);
        EXPECT_EQ(failure.text, "I/O error 22");
        EXPECT_EQ(readBytes(file), "earlier");
    }
    const Failure twice = replaceAll({{folder.file("b.txt"), "one"}, {folder.file("b.txt"), "2"}});
    EXPECT_EQ(twice.file, 1);
    EXPECT_FALSE(fs::exists(folder.file("b.txt")));
}

// A file its owner made read-only is not replaced, though the folder would allow it, as the
// shell refuses to write it; the test drops to user nobody when it runs as root.
TEST(FilesTogether, AFileTheUserMayNotWriteIsRefused) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0777));
    const std::string writable = folder.write("writable.txt", "earlier");
    const std::string protectedFile = folder.write("protected.txt", "earlier");
    fs::permissions(writable, fs::perms(0666));
    fs::permissions(protectedFile, fs::perms(0444));
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        const Failure failure = replaceAll({{writable, "new"}, {protectedFile, "new"}});
        _exit(failure.file == 1 && failure.text == "File access denied" ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 90) GTEST_SKIP() << "cannot drop to user nobody here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(writable), "earlier");
    EXPECT_EQ(readBytes(protectedFile), "earlier");
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}
