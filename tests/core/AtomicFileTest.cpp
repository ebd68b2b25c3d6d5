#include "kvo/AtomicFile.h"
#include "ErrorText.h"
#include "PaintedMaps.h"
#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace kvo;
namespace fs = std::filesystem;

namespace {

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

std::string writeError(const MapGrid& grid, const std::string& path) {
    return errorText<InOutError>([&] { writeMapFile(grid, path); });
}

// Who a child process runs as: user, group and supplementary groups.
struct Identity {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};
const Identity kNobody{65534, 65534, {}};

// Runs `body` in a child process (as `who` when the test runs as root, since root ignores
// permission bits) and returns the child's exit status.
template <typename Body>
int inChild(Body body, const std::optional<Identity>& who = std::nullopt) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (who && geteuid() == 0 &&
            (setgroups(who->groups.size(), who->groups.data()) != 0 || setgid(who->gid) != 0 ||
             setuid(who->uid) != 0))
            _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

std::string replaceError(const std::string& path, const std::string& content) {
    return errorText<InOutError>([&] { replaceFileContent(path, content); });
}

// In a child process: replaces the content under a file-size limit of `limit` bytes (the
// signal that would end the process ignored, so the write fails with EFBIG) and gives 0 when
// the replacement failed with Disk full.
int replaceUnderSizeLimit(const std::string& path, const std::string& content, rlim_t limit) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    return replaceError(path, content) == "Disk full" ? 0 : 1;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ADD_FAILURE() << "cannot stat " << path;
    return st;
}

} // namespace

TEST(AtomicWrite, ReplacesKeepingPermissionBitsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.write("map.txt", "old");
    fs::permissions(path, fs::perms(0640));
    writeMapFile(mapOf(4), path);
    EXPECT_EQ(readBytes(path), mapFileText(mapOf(4)));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(AtomicWrite, ASymbolicLinkStaysALink) {
    TempFolder folder;
    const std::string real = folder.write("real.txt", "old");
    fs::create_directory(folder.file("links"));
    const std::string link = folder.file("links/map.txt");
    fs::create_symlink("../real.txt", link);
    writeMapFile(mapOf(2), link);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(readBytes(real), mapFileText(mapOf(2)));
    EXPECT_EQ(entriesIn(folder.file("links")), 1u);
}

TEST(AtomicWrite, APipeIsWrittenToAndStaysAPipe) {
    TempFolder folder;
    const std::string path = folder.file("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    writeMapFile(mapOf(5), path);
    std::string got(600, '\0');
    got.resize(static_cast<std::size_t>(read(reader, got.data(), got.size())));
    close(reader);
    EXPECT_EQ(got, mapFileText(mapOf(5)));
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// /dev/stdout of a piped program is such a link: /proc/self/fd/1 names "pipe:[...]", no path.
TEST(AtomicWrite, APipeReachedThroughTheProcessFileLinksIsWrittenTo) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    writeMapFile(mapOf(7), "/proc/self/fd/" + std::to_string(ends[1]));
    close(ends[1]);
    std::string got(600, '\0');
    got.resize(static_cast<std::size_t>(read(ends[0], got.data(), got.size())));
    close(ends[0]);
    EXPECT_EQ(got, mapFileText(mapOf(7)));
}

TEST(AtomicWrite, AFailedWriteLeavesTheEarlierFileIntact) {
    TempFolder folder;
    const std::string earlier = mapFileText(mapOf(7));
    const std::string path = folder.write("map.txt", earlier);
    const int status = inChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return writeError(mapOf(1), path) == "Disk full" ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the write did not fail with Disk full";
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// Without a new file or a backup beside it, a rewrite in place would not outlive a killed save.
TEST(AtomicWrite, AFolderThatTakesNoNewFileRefusesTheSaveOfAWritableFile) {
    TempFolder folder;
    fs::create_directory(folder.file("locked"));
    const std::string path = folder.write("locked/map.txt", "old");
    fs::permissions(path, fs::perms(0666));
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(folder.file("locked"), fs::perms(0555));
    const int status = inChild(
        [&] { return writeError(mapOf(9), path) == "File access denied" ? 0 : 1; }, kNobody);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), "old");
    fs::permissions(folder.file("locked"), fs::perms(0755));
}

TEST(AtomicWrite, RefusedTargetsGiveTheirMessages) {
    TempFolder folder;
    EXPECT_EQ(writeError(MapGrid(), folder.file("missing/map.txt")), "Path not found");
    EXPECT_EQ(writeError(MapGrid(), folder.path().string()), "File access denied");
    fs::create_directory(folder.file("readonly"));
    const std::string path = folder.write("readonly/map.txt", "old");
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(folder.file("readonly"), fs::perms(0555));
    fs::permissions(path, fs::perms(0444));
    const int status = inChild(
        [&] { return writeError(MapGrid(), path) == "File access denied" ? 0 : 1; }, kNobody);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), "old");
    fs::permissions(folder.file("readonly"), fs::perms(0755));
}

// Saving a file owned by someone else: the owner stays where the saver may give it (root),
// else the group alone stays where the saver is in it, else the group's bits become the bits
// of others, so no group the file never had gains access.
struct OwnerCase {
    const char* name;
    Identity saver;
    uid_t uid;
    gid_t gid;
    mode_t mode;
    uid_t keptUid;
    gid_t keptGid;
    mode_t keptMode;
};

class AtomicWriteOwner : public testing::TestWithParam<OwnerCase> {};

TEST_P(AtomicWriteOwner, KeepsWhatTheSaverMayKeep) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files to other users needs root";
    const OwnerCase& c = GetParam();
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0777));
    const std::string path = folder.write("map.txt", "old");
    ASSERT_EQ(chown(path.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const int status = inChild([&] { return replaceError(path, "new").empty() ? 0 : 1; }, c.saver);
    EXPECT_EQ(status, 0);
    const struct stat st = statOf(path);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(st.st_uid, c.keptUid);
    EXPECT_EQ(st.st_gid, c.keptGid);
    EXPECT_EQ(st.st_mode & 07777, c.keptMode);
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

constexpr gid_t kUsers = 100;

INSTANTIATE_TEST_SUITE_P(
    Owners, AtomicWriteOwner,
    testing::Values(
        OwnerCase{"RootKeepsOwnerAndGroup", {0, 0, {}}, 65534, 65534, 0640, 65534, 65534, 0640},
        OwnerCase{
            "MemberKeepsTheGroup", {65534, 65534, {kUsers}}, 0, kUsers, 0664, 65534, kUsers, 0664},
        OwnerCase{"OutsiderGivesTheGroupOthersBits", kNobody, 0, kUsers, 0662, 65534, 65534, 0622}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

// A hard-linked file is rewritten in place: both names keep one inode and see the new content.
struct LinkedCase {
    const char* name;
    std::string earlier;
    std::string replacement;
};

class AtomicWriteHardLink : public testing::TestWithParam<LinkedCase> {};

TEST_P(AtomicWriteHardLink, BothNamesStayLinkedAndSeeTheNewContent) {
    const LinkedCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.write("map.txt", c.earlier);
    const std::string other = folder.file("other.txt");
    fs::create_hard_link(path, other);
    const ino_t inode = statOf(path).st_ino;
    replaceFileContent(path, c.replacement);
    EXPECT_EQ(readBytes(path), c.replacement);
    EXPECT_EQ(readBytes(other), c.replacement);
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(other).st_ino, inode);
    EXPECT_EQ(statOf(path).st_nlink, 2u);
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

INSTANTIATE_TEST_SUITE_P(Contents, AtomicWriteHardLink,
                         testing::Values(LinkedCase{"Longer", "old", mapFileText(mapOf(3))},
                                         LinkedCase{"Shorter", mapFileText(mapOf(3)), "new"},
                                         LinkedCase{"Empty", "old", ""}),
                         [](const testing::TestParamInfo<LinkedCase>& info) {
                             return std::string(info.param.name);
                         });

// The in-place rewrite of a hard-linked file under a file-size limit between the earlier and
// the new length: the write fails midway and the earlier content is written back.
TEST(AtomicWrite, AFailedRewriteInPlaceLeavesTheEarlierContentByteForByte) {
    TempFolder folder;
    std::string earlier;
    for (int i = 0; i < 20; ++i)
        earlier += "earlier " + std::to_string(i) + "\r\n";
    ASSERT_LT(earlier.size(), 300u);
    const std::string path = folder.write("map.txt", earlier);
    fs::create_hard_link(path, folder.file("other.txt"));
    const ino_t inode = statOf(path).st_ino;
    const int status =
        inChild([&] { return replaceUnderSizeLimit(path, mapFileText(mapOf(1)), 300); });
    EXPECT_EQ(status, 0) << "the write did not fail with Disk full";
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

// Past the 4 MiB the writer keeps in memory, the earlier content could not be put back: the
// file is left as it was, since a rename would part it from its other names.
TEST(AtomicWrite, AHardLinkedFileTooLargeToKeepIsLeftAsItWas) {
    TempFolder folder;
    const std::string tooLargeToKeep((4u << 20) + 1, 'x');
    const std::string path = folder.write("map.txt", tooLargeToKeep);
    const std::string other = folder.file("other.txt");
    fs::create_hard_link(path, other);
    EXPECT_EQ(replaceError(path, "new"),
              "File access denied: the file has other hard links, so it is rewritten in place, "
              "and at over 4 MiB it is too large to keep meanwhile; nothing was written");
    EXPECT_EQ(readBytes(path), tooLargeToKeep);
    EXPECT_EQ(statOf(path).st_ino, statOf(other).st_ino);
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}
