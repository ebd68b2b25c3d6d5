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

namespace {

// A map whose row r is 50 times tile (seed + r) mod 17.
std::string seededMap(int seed) {
    static const char tiles[] = "0123456789ABCDEFG";
    std::string s;
    for (int r = 0; r < 10; ++r) s += std::string(50, tiles[(seed + r) % 17]) + "*";
    return s;
}

// Row r of every seeded map in `seeds`, side by side, each joined row followed by `end`.
std::string joinedMaps(const std::vector<int>& seeds, const std::string& end) {
    std::string s;
    for (int r = 0; r < 10; ++r) {
        for (int seed : seeds) s += seededMap(seed).substr(static_cast<std::size_t>(51 * r), 50);
        s += end;
    }
    return s;
}

const std::string kBadSlot = "Nome de arquivo ou diretório inválido...\n";

} // namespace

TEST(KvoMapJoin, JoinsTheSlotsInOrderAndReportsEachBadOne) {
    TempFolder folder;
    const std::string a = folder.write("a.txt", seededMap(1)), b = folder.write("b.txt", seededMap(5));
    std::filesystem::create_directory(folder.file("dir"));
    const std::string out = folder.file("joined.txt");
    const Outcome o = runTool({"join", out, a, "", folder.file("none.txt"), b, folder.file("dir")}, folder);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "Arquivo 03: " + kBadSlot + "Arquivo 05: " + kBadSlot);
    EXPECT_EQ(o.out, "O arquivo: " + out + "\nfoi gravado...\n");
    EXPECT_EQ(readBytes(out), joinedMaps({1, 5}, "*"));
}

TEST(KvoMapJoin, WritesByteExactJoinedMaps) {
    TempFolder folder;
    std::vector<std::string> inputs;
    for (int k = 0; k < 10; ++k) inputs.push_back(folder.write(std::to_string(k) + ".txt", seededMap(3 * k)));
    const std::string out = folder.file("out");
    const struct {
        std::vector<std::string> args;
        std::string bytes;
    } cases[] = {
        {{"join", out, inputs[0]}, seededMap(0)},
        {{"join", "--line-breaks", out, inputs[0]}, joinedMaps({0}, "\r\n")},
        {{"join", out, "", "", inputs[2]}, seededMap(6)},
        {{"join", out, inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6],
          inputs[7], inputs[8], inputs[9]},
         joinedMaps({0, 3, 6, 9, 12, 15, 18, 21, 24, 27}, "*")},
        {{"join", out}, "**********"},
        {{"join", "--line-breaks", out}, joinedMaps({}, "\r\n")},
        {{"join", out, inputs[1], inputs[1]}, joinedMaps({3, 3}, "*")},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args, folder);
        EXPECT_EQ(o.status, 0) << c.args.size();
        EXPECT_EQ(readBytes(out), c.bytes) << c.args.size();
    }
    // The output may name an input: every input is read before it is replaced.
    EXPECT_EQ(runTool({"join", inputs[4], inputs[4], inputs[5]}, folder).status, 0);
    EXPECT_EQ(readBytes(inputs[4]), joinedMaps({12, 15}, "*"));
}

TEST(KvoMapJoin, FailuresWriteNothing) {
    TempFolder folder;
    const std::string a = folder.write("a.txt", seededMap(2));
    const Outcome empty = runTool({"join", "", folder.file("x"), a, folder.file("y")}, folder);
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "Arquivo 01: " + kBadSlot + "Arquivo 03: " + kBadSlot +
                             "Verifique o nome do arquivo a ser gravado...\n");
    EXPECT_EQ(empty.out, "");
    const Outcome noFolder = runTool({"join", folder.file("no/out.txt"), a}, folder);
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.err, "Path not found\n");
    EXPECT_EQ(noFolder.out, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(KvoMapJoin, MoreThanTenInputsOrNoOutputOperandIsAUsageError) {
    TempFolder folder;
    const std::vector<std::string> eleven(11, folder.write("a.txt", seededMap(0)));
    std::vector<std::string> args{"join", folder.file("out.txt")};
    args.insert(args.end(), eleven.begin(), eleven.end());
    for (const auto& a : {args, std::vector<std::string>{"join"}, {"join", "--line-breaks"}}) {
        const Outcome o = runTool(a, folder);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("usage: kvo-map join [--line-breaks] OUT"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt")));
}
