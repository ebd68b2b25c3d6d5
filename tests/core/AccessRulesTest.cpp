// A save renames a new file over the earlier one, and a rename gives the name the new file's
// access control list and extended attributes. The save copies them over first, so that nobody
// gains or loses access; where they cannot be given to a new file, the file is rewritten in
// place, or the save refused.

#include "ChildProcess.h"
#include "ErrorText.h"
#include "TempFolder.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

constexpr gid_t kUsers = 100;

// The access control list of `path` as text ("" when it has none beyond its permission bits).
std::string accessListOf(const std::string& path, acl_type_t type = ACL_TYPE_ACCESS) {
    const std::unique_ptr<std::remove_pointer_t<acl_t>, int (*)(void*)> list(
        acl_get_file(path.c_str(), type), acl_free);
    if (!list || (type == ACL_TYPE_ACCESS && acl_equiv_mode(list.get(), nullptr) == 0)) return "";
    char* text = acl_to_any_text(list.get(), nullptr, ',', 0);
    const std::string shown = text ? text : "";
    acl_free(text);
    return shown;
}

bool setAccessList(const std::string& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    const std::unique_ptr<std::remove_pointer_t<acl_t>, int (*)(void*)> list(acl_from_text(text),
                                                                             acl_free);
    return list && acl_set_file(path.c_str(), type, list.get()) == 0;
}

std::string attributeOf(const std::string& path, const char* name) {
    char value[64];
    const ssize_t got = getxattr(path.c_str(), name, value, sizeof value);
    return got < 0 ? "" : std::string(value, static_cast<std::size_t>(got));
}

// Whether the temporary folder's file system keeps access control lists and user attributes.
bool keepsAccessRules(const TempFolder& folder) {
    const std::string probe = folder.write("probe", "");
    const bool kept = setAccessList(probe, "u::rw-,u:nobody:r--,g::r--,m::r--,o::---") &&
                      setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    fs::remove(probe);
    return kept;
}

#define SKIP_WITHOUT_ACCESS_RULES(folder)                                                          \
    if (!keepsAccessRules(folder))                                                                 \
    GTEST_SKIP() << "the file system of " << (folder).path()                                       \
                 << " keeps no access control lists or user attributes"

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

} // namespace

TEST(AccessRules, TheAccessListAndTheUserAttributesStayAndTheGroupGainsNothing) {
    TempFolder folder;
    SKIP_WITHOUT_ACCESS_RULES(folder);
    const std::string path = folder.write("map.txt", "old");
    const char* list = "user::rw-,user:nobody:rw-,group::r--,mask::rw-,other::---";
    ASSERT_TRUE(setAccessList(path, list));
    ASSERT_EQ(setxattr(path.c_str(), "user.origin", "level-1", 7, 0), 0);
    replaceFileContent(path, "new");
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(accessListOf(path), list);
    EXPECT_EQ(attributeOf(path, "user.origin"), "level-1");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// A new file takes the entries of its folder's default list; one that replaces a file without
// a list of its own must have none either.
TEST(AccessRules, AFileWithoutAnAccessListGetsNoneFromItsFolder) {
    TempFolder folder;
    SKIP_WITHOUT_ACCESS_RULES(folder);
    const std::string path = folder.write("map.txt", "old");
    fs::permissions(path, fs::perms(0640));
    ASSERT_TRUE(setAccessList(folder.path().string(),
                              "user::rwx,user:nobody:rw-,group::r-x,mask::rwx,other::r-x",
                              ACL_TYPE_DEFAULT));
    replaceFileContent(path, "new");
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(accessListOf(path), "");
    EXPECT_EQ(statOf(path).st_mode & 0777, 0640u);
}

// Saved by a user who cannot give the new file the file's group, the list's entry for the
// owning group would pass to the saver's group: the file is rewritten in place instead, where
// the saver may read and write it, else the save is refused. A file the saver may not write is
// refused before anything is tried.
struct OtherGroupCase {
    const char* name;
    const char* list;
    std::string error;
};

void PrintTo(const OtherGroupCase& c, std::ostream* out) { *out << c.name; }

class AccessRulesOfAnotherGroup : public testing::TestWithParam<OtherGroupCase> {};

TEST_P(AccessRulesOfAnotherGroup, AreKeptOrTheSaveRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files to other users needs root";
    TempFolder folder;
    SKIP_WITHOUT_ACCESS_RULES(folder);
    fs::permissions(folder.path(), fs::perms(0777));
    const OtherGroupCase& c = GetParam();
    const std::string path = folder.write("map.txt", "old");
    ASSERT_EQ(chown(path.c_str(), 0, kUsers), 0);
    ASSERT_TRUE(setAccessList(path, c.list));
    const ino_t inode = statOf(path).st_ino;
    const int status = inChild([&] {
        if (!becomeNobody()) return 90;
        return errorText<EditorError>([&] { replaceFileContent(path, "new"); }) == c.error ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << (c.error.empty() ? "the save failed" : "no such error");
    EXPECT_EQ(readBytes(path), c.error.empty() ? "new" : "old");
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(path).st_gid, kUsers);
    EXPECT_EQ(accessListOf(path), c.list);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccessRulesOfAnotherGroup,
    testing::Values(OtherGroupCase{"WritableInPlace",
                                   "user::rw-,user:nobody:rw-,group::r--,mask::rw-,other::---", ""},
                    OtherGroupCase{
                        "WriteOnlyForTheSaver",
                        "user::rw-,user:nobody:-w-,group::r--,mask::rw-,other::---",
                        "The file's access rules (access control list, extended attributes) "
                        "cannot be given to its new content; it was left as it was"},
                    OtherGroupCase{"ReadOnlyForTheSaver",
                                   "user::rw-,user:nobody:r--,group::r--,mask::r--,other::---",
                                   "File access denied"}),
    [](const auto& info) { return std::string(info.param.name); });
