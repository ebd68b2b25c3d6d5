#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvo;
namespace fs = std::filesystem;

namespace {

MapGrid mapOf(int tool) {
    MapGrid grid;
    grid.selectTool(tool);
    for (int cell = 1; cell <= MapGrid::kCells; ++cell) grid.paintCell(cell);
    return grid;
}

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

std::string writeError(const MapGrid& grid, const std::string& path) {
    try {
        writeMapFile(grid, path);
    } catch (const InOutError& error) {
        return error.what();
    }
    return "";
}

// Runs `body` in a child process (as `nobody` when the test runs as root, since root ignores
// permission bits) and returns the child's exit status.
template <typename Body>
int inChild(Body body, bool dropRoot) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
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
    const int status = inChild(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            return writeError(mapOf(1), path) == "Disk full" ? 0 : 1;
        },
        false);
    EXPECT_EQ(status, 0) << "the write did not fail with Disk full";
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(AtomicWrite, WritesInPlaceWhereTheFolderTakesNoNewFile) {
    TempFolder folder;
    fs::create_directory(folder.file("locked"));
    const std::string path = folder.write("locked/map.txt", "old");
    fs::permissions(path, fs::perms(0666));
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(folder.file("locked"), fs::perms(0555));
    const int status = inChild([&] { return writeError(mapOf(9), path).empty() ? 0 : 1; }, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), mapFileText(mapOf(9)));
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
        [&] { return writeError(MapGrid(), path) == "File access denied" ? 0 : 1; }, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), "old");
    fs::permissions(folder.file("readonly"), fs::perms(0755));
}
