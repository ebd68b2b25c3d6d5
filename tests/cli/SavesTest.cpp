// kvo-map writing maps that their users protected or that another program holds: a
// write-protected output is refused though its folder would let a rename replace it, and a lock
// held on the output (`flock -s`) is waited for a bounded time, then named as the reason. The
// file stays as it was in either case.

#include "ReadersLock.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char kSetpriv[] = "/usr/bin/setpriv";

std::string mapOf(char tile) {
    std::string text;
    for (int row = 0; row < 10; ++row)
        text += std::string(50, tile) + '*';
    return text;
}

// kvo-map as a user whom permission bits bind: nobody where the test runs as root.
RunOutcome runToolBoundByPermissions(const std::vector<std::string>& args) {
    std::vector<std::string> all;
    if (geteuid() == 0) all = {"--reuid=nobody", "--regid=nogroup", "--clear-groups", KVO_MAP_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    return geteuid() == 0 ? runProgram(kSetpriv, all,
                                       {"", {}, {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}})
                          : runTool(all);
}

TEST(KvoMapSaves, AWriteProtectedOutputIsRefusedAndKept) {
    if (geteuid() == 0 && access(kSetpriv, X_OK) != 0)
        GTEST_SKIP() << "no setpriv to give up root's power over permission bits";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0777));
    const std::string in = folder.write("in.txt", mapOf('1'));
    const std::string out = folder.write("level.txt", mapOf('2'));
    fs::permissions(out, fs::perms(0444));
    const std::vector<std::vector<std::string>> verbs{{"normalize", in, out}, {"join", out, in}};
    for (const std::vector<std::string>& verb : verbs) {
        const RunOutcome o = runToolBoundByPermissions(verb);
        EXPECT_EQ(o.status, 1) << verb[0];
        EXPECT_EQ(o.err, out + ": File access denied\n") << verb[0];
        EXPECT_EQ(readBytes(out), mapOf('2')) << verb[0];
        EXPECT_EQ(fs::status(out).permissions(), fs::perms(0444)) << verb[0];
    }
}

TEST(KvoMapSaves, AnOutputAReaderHoldsLockedFailsAfterTheWaitSayingWhy) {
    TempFolder folder;
    const std::string in = folder.write("in.txt", mapOf('1'));
    const std::string out = folder.write("level.txt", mapOf('2'));
    RunOutcome o;
    {
        const ReadersLock reader(out);
        ASSERT_TRUE(reader.held());
        // The wait is 5 s; a save that waited for ever ends with the deadline (status 124).
        o = runToolWithin(60, {"normalize", in, out});
    }
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, out + ": I/O error 11: another program holds the file\n");
    EXPECT_EQ(readBytes(out), mapOf('2'));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

} // namespace
