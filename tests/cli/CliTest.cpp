// Runs the built kvo-map tool as a user would and checks its exit status, output and files.

#include "TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome runTool(std::vector<std::string> args, const TempFolder& folder) {
    const std::string outPath = folder.file(".stdout"), errPath = folder.file(".stderr");
    args.insert(args.begin(), KVO_MAP_TOOL);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(outPath),
                    readBytes(errPath)};
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return outcome;
}

std::string writtenLayout(char tile) {
    std::string s;
    for (int r = 0; r < 10; ++r) s += std::string(50, tile) + "*";
    return s;
}

} // namespace

TEST(KvoMapCheck, ReportsTheFirstErrorOnStandardError) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int status;
        std::string err;
    } cases[] = {
        {"written.txt", writtenLayout('G'), 0, ""},
        {"short.txt", "12*3", 0, ""},
        {"lower.txt", "11a", 1, "'a' is not a valid integer value\n"},
        {"linebreak.txt", writtenLayout('1') + "\r\n", 1, "'\r' is not a valid integer value\n"},
        {"joined.txt", std::string(1020, '3') + "x", 0, ""},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool({"check", folder.write(c.name, c.bytes)}, folder);
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.err, c.err) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
    }
    EXPECT_EQ(runTool({"check", folder.file("none.txt")}, folder).err, "File not found\n");
    EXPECT_EQ(runTool({"check", folder.file("no/none.txt")}, folder).err, "Path not found\n");
    EXPECT_EQ(runTool({"check", folder.path().string()}, folder).err, "File access denied\n");
}

TEST(KvoMapNormalize, WritesTheMapAsTheEditorWouldSaveIt) {
    TempFolder folder;
    const std::string in = folder.write("in.txt", "1A*B\x1A" "junk");
    const std::string out = folder.file("out.txt");
    const Outcome o = runTool({"normalize", in, out}, folder);
    EXPECT_EQ(o.status, 0) << o.err;
    std::string expected = writtenLayout('0');
    expected.replace(0, 3, "1AB");
    EXPECT_EQ(readBytes(out), expected);
}

TEST(KvoMapNormalize, WritesNothingWhenTheInputFails) {
    TempFolder folder;
    const std::string out = folder.write("out.txt", "earlier");
    const Outcome o = runTool({"normalize", folder.write("bad.txt", "12 3"), out}, folder);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "' ' is not a valid integer value\n");
    EXPECT_EQ(readBytes(out), "earlier");
    const Outcome w = runTool({"normalize", folder.write("ok.txt", "1"), folder.file("no/x.txt")}, folder);
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.err, "Path not found\n");
}

TEST(KvoMapUsage, HelpSucceedsAndMistakesExitWithTwo) {
    TempFolder folder;
    const Outcome help = runTool({"--help"}, folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("normalize IN OUT"), std::string::npos);
    const Outcome verbHelp = runTool({"check", "--help"}, folder);
    EXPECT_EQ(verbHelp.status, 0);
    EXPECT_NE(verbHelp.out.find("usage: kvo-map check FILE"), std::string::npos);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"paint"}, {"check"}, {"check", "a", "b"}, {"normalize", "a"}}) {
        const Outcome o = runTool(args, folder);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("usage: kvo-map"), std::string::npos);
    }
}
