// Files their user protected. In a folder the saver may write, a rename would replace a file the
// saver may not write (`chmod 444`), as the shell refuses to: such a save is refused and the file
// left as it was. A file with other hard links is rewritten in place or not at all, never renamed
// over, which would part it from its other names. Each save runs in a child process as a user
// whom permission bits bind (nobody, where the test runs as root).

#include "ChildProcess.h"
#include "ErrorText.h"
#include "PaintedMaps.h"
#include "TempFolder.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"
#include "kvo/MapFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

struct stat statOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ADD_FAILURE() << "cannot stat " << path;
    return st;
}

constexpr char kInPlace[] =
    "File access denied: the file has other hard links, so it is rewritten in place, and ";

struct ProtectedFile {
    const char* name;
    mode_t mode;
    bool hardLinked;
    bool throughSymbolicLink; // the save names a link to the file
    std::string error;
};

void PrintTo(const ProtectedFile& c, std::ostream* out) { *out << c.name; }

class ProtectedFileTest : public testing::TestWithParam<ProtectedFile> {};

TEST_P(ProtectedFileTest, IsLeftAsItWasWithItsMessage) {
    const ProtectedFile& c = GetParam();
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0777)); // the folder lets a rename through
    const std::string earlier = mapFileText(mapOf(1));
    const std::string path = folder.write("m.txt", earlier);
    if (c.hardLinked) fs::create_hard_link(path, folder.file("link.txt"));
    std::string named = path;
    if (c.throughSymbolicLink) {
        named = folder.file("named.txt");
        fs::create_symlink("m.txt", named);
    }
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const struct stat before = statOf(path);
    const std::set<std::string> names = namesIn(folder.path());
    const int status = inChild([&] {
        if (!becomeUserBoundByPermissions()) return 90;
        const std::string error = errorText<InOutError>([&] { writeMapFile(mapOf(2), named); });
        if (error == c.error) return 0;
        std::fprintf(stderr, "error: \"%s\"\n", error.c_str());
        return 1;
    });
    if (status == 90) GTEST_SKIP() << "this test cannot give up root's power over permissions";
    EXPECT_EQ(status, 0);
    const struct stat after = statOf(path);
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    EXPECT_EQ(namesIn(folder.path()), names);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProtectedFileTest,
    testing::Values(
        ProtectedFile{"ReadOnly", 0444, false, false, "File access denied"},
        ProtectedFile{"NeitherReadableNorWritable", 0000, false, false, "File access denied"},
        ProtectedFile{"ReadOnlyThroughASymbolicLink", 0444, false, true, "File access denied"},
        ProtectedFile{"ReadOnlyAndHardLinked", 0444, true, false, "File access denied"},
        ProtectedFile{"WriteOnlyAndHardLinked", 0222, true, false,
                      std::string(kInPlace) + "its earlier content, which is kept meanwhile, "
                                              "cannot be read; nothing was written"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same user with the file writable again saves as ever, and a hard-linked file keeps its
// links.
TEST(ProtectedFiles, AFileMadeWritableAgainSavesInPlaceWhenHardLinked) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0777));
    const std::string path = folder.write("m.txt", mapFileText(mapOf(1)));
    fs::create_hard_link(path, folder.file("link.txt"));
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const int status = inChild([&] {
        if (!becomeUserBoundByPermissions()) return 90;
        return errorText<InOutError>([&] { writeMapFile(mapOf(2), path); }).empty() ? 0 : 1;
    });
    if (status == 90) GTEST_SKIP() << "this test cannot give up root's power over permissions";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(folder.file("link.txt")), mapFileText(mapOf(2)));
    EXPECT_EQ(statOf(path).st_nlink, 2u);
}

} // namespace
