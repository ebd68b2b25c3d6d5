// Two processes saving one file at the same moment, as two editors started from one folder or
// two joins writing one output do. Their saves take turns: a file is always one whole content,
// and every write of a settings file succeeds, keeping every key either wrote.

#include "ChildProcess.h"
#include "TempFolder.h"

#include "kvo/AtomicFile.h"
#include "kvo/Errors.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kvo;
namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

struct Target {
    const char* name;
    bool hardLinked; // rewritten in place, else renamed over
};

void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }

class TwoWriters : public testing::TestWithParam<Target> {};

// Rewrites in place interleaved once: the longer content cut by the shorter one's length, or
// the shorter one followed by the rest of the longer.
TEST_P(TwoWriters, LeaveOneWholeContentEveryTime) {
    TempFolder folder;
    const std::string path = folder.write("joined.txt", "earlier");
    if (GetParam().hardLinked) fs::create_hard_link(path, folder.file("link.txt"));
    const std::string contents[2] = {std::string(5100, 'a'), std::string(510, 'b')};
    int mixed = 0;
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(inTwoProcessesAtOnce([&](int who) {
            replaceFileContent(path, contents[who]);
            return 0;
        }));
        const std::string after = readBytes(path);
        mixed += after != contents[0] && after != contents[1];
    }
    EXPECT_EQ(mixed, 0) << "rounds that left neither content";
    EXPECT_EQ(entriesIn(folder.path()), GetParam().hardLinked ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Targets, TwoWriters,
                         testing::Values(Target{"HardLinked", true}, Target{"Single", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SettingsStart {
    const char* name;
    bool exists;
};

void PrintTo(const SettingsStart& s, std::ostream* out) { *out << s.name; }

class TwoSettingsWriters : public testing::TestWithParam<SettingsStart> {};

TEST_P(TwoSettingsWriters, KeepEveryKeyEitherWrote) {
    TempFolder folder;
    const std::string path = folder.file("config");
    if (GetParam().exists) folder.write("config", "[FIGURAS]\r\n0=\r\n");
    // Back to back, the writes of one once kept the other from its turn: about one in a
    // hundred failed, "Unable to write to config" with no reason.
    constexpr int kKeys = 300;
    EXPECT_TRUE(inTwoProcessesAtOnce([&](int who) {
        SettingsFile settings(path);
        const std::string section = who == 0 ? "FIGURAS" : "RECENTES";
        int failed = 0;
        for (int key = 0; key < kKeys; ++key) {
            try {
                settings.write(section, std::to_string(key), section + std::to_string(key));
            } catch (const SettingsError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    })) << "writes failed";
    SettingsFile settings(path);
    int lost = 0;
    for (const std::string section : {"FIGURAS", "RECENTES"})
        for (int key = 0; key < kKeys; ++key)
            lost += settings.read(section, std::to_string(key)) != section + std::to_string(key);
    EXPECT_EQ(lost, 0) << "keys lost";
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Starts, TwoSettingsWriters,
                         testing::Values(SettingsStart{"ExistingFile", true},
                                         SettingsStart{"NoFileYet", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
