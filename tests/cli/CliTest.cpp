// Runs the built kvo-map tool as a user would and checks its exit status, output and files.

#include "JoinedMaps.h"
#include "ToolRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

std::string writtenLayout(char tile) {
    std::string s;
    for (int r = 0; r < 10; ++r)
        s += std::string(50, tile) + "*";
    return s;
}

} // namespace

TEST(KvoMapCheck, ReportsTheFirstErrorOnStandardError) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int status;
        std::string err; // after "FILE: "
    } cases[] = {
        {"written.txt", writtenLayout('G'), 0, ""},
        {"lower.txt", "11a", 1,
         "row 1, column 3 (cell 3): 'a' is not a valid integer value (tile letters are "
         "upper-case)\n"},
        {"linebreak.txt", writtenLayout('1') + "\r\n", 1,
         "slot 501, after the map's 500 cells: '\\r' is not a valid integer value (the map is "
         "complete; "
         "the file ends with a line break; 'kvo-map normalize --repair' drops it)\n"},
        {"rows.txt", "11111*\n2", 1,
         "row 1, column 6 (cell 6): '\\n' is not a valid integer value (a map "
         "file holds no line breaks; 'kvo-map normalize --repair' drops them)\n"},
        {"nul.txt", std::string("1\0", 2), 1,
         "row 1, column 2 (cell 2): '\\0' is not a valid integer value\n"},
        {"del.txt", "\x7f", 1, "row 1, column 1 (cell 1): '\\x7f' is not a valid integer value\n"},
        {"latin.txt", "1\xE9", 1, "row 1, column 2 (cell 2): 'é' is not a valid integer value\n"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, c.bytes);
        const RunOutcome o = runTool({"check", path});
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.err, c.err.empty() ? "" : path + ": " + c.err) << c.name;
        EXPECT_EQ(o.out, c.err.empty() ? path + ": ok\n" : "") << c.name;
    }
    const std::string none = folder.file("none.txt"), noFolder = folder.file("no/none.txt");
    EXPECT_EQ(runTool({"check", none}).err, none + ": File not found\n");
    EXPECT_EQ(runTool({"check", noFolder}).err, noFolder + ": Path not found\n");
    EXPECT_EQ(runTool({"check", folder.path().string()}).err,
              folder.path().string() + ": File access denied\n");
}

TEST(KvoMapCheck, ReportsEveryFileAndFailsWhenAnyFails) {
    TempFolder folder;
    const std::string good = folder.write("good.txt", writtenLayout('1'));
    const std::string bad = folder.write("bad.txt", "x");
    const std::string none = folder.file("none.txt");
    const RunOutcome all = runTool({"check", good, bad, none, good});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(all.out, good + ": ok\n" + good + ": ok\n");
    EXPECT_EQ(all.err, bad + ": row 1, column 1 (cell 1): 'x' is not a valid integer value\n" +
                           none + ": File not found\n");
    const RunOutcome quiet = runTool({"check", "--quiet", good, bad});
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, bad + ": row 1, column 1 (cell 1): 'x' is not a valid integer value\n");
    EXPECT_EQ(runTool({"check", "--quiet", good, good}).status, 0);
}

// "ok" is said of a complete map only; any other file the editor opens is said for what it is.
TEST(KvoMapCheck, SaysOkOnlyForACompleteMapAndWhatAnyOtherFileIs) {
    TempFolder folder;
    const std::string map = seededMapText(2);
    const char kEditorReadsInRows[] =
        "; the editor reads the file's tiles one after another into rows of 50, skipping every '*'";
    const struct {
        const char* name;
        std::string bytes;
        std::string err; // after "FILE: "
    } cases[] = {
        {"empty.txt", "",
         "the file is empty; the editor opens it without changing a cell and keeps the rest of "
         "the map shown before"},
        {"short.txt", map.substr(0, 300),
         "the file holds 295 tiles, fewer than a map's 500; the editor fills cells 1 to 295 with "
         "them and keeps the rest of the map shown before"},
        {"after.txt", map + "\x1a" + "junk",
         "the map is complete, but 5 bytes follow its tenth '*'; the editor loads the map and "
         "leaves them out, and Salvar drops them"},
        {"rows.txt", "1*" + map.substr(1),
         std::string("row 1 holds 1 tile before its '*', not 50") + kEditorReadsInRows},
        {"long.txt", std::string(1020, '3') + "x",
         std::string("row 1 goes on past 50 tiles without a '*'") + kEditorReadsInRows +
             ", shows the first 500 and Salvar drops the rest"},
        {"joined.txt", joinedSeededText({1, 2, 3}, "*"),
         "a joined map of 3 maps, not a single map; 'kvo-map check --joined' checks it as one"},
    };
    std::vector<std::string> all{"check", "--lenient"};
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, c.bytes);
        all.push_back(path);
        const RunOutcome o = runTool({"check", path});
        EXPECT_EQ(o.status, 1) << c.name;
        EXPECT_EQ(o.out, "") << c.name;
        EXPECT_EQ(o.err, path + ": " + c.err + "\n") << c.name;
    }
    // --lenient keeps the verdict of whether the editor opens the file at all.
    const RunOutcome lenient = runTool(all);
    EXPECT_EQ(lenient.status, 0) << lenient.err;
    EXPECT_EQ(std::count(lenient.out.begin(), lenient.out.end(), '\n'), 6);
    EXPECT_EQ(lenient.out.find(": ok\n"), folder.file("empty.txt").size());
}

TEST(KvoMapCheck, JoinedChecksAJoinedMapAsOne) {
    TempFolder folder;
    const std::string joined = folder.write("j.txt", joinedSeededText({1, 2, 3}, "\r\n"));
    const std::string map = folder.write("m.txt", seededMapText(4));
    std::string broken = joinedSeededText({1, 2}, "*");
    broken.erase(101 * 3 + 40, 1);
    const std::string bad = folder.write("bad.txt", broken);
    const RunOutcome o = runTool({"check", "--joined", joined, map, bad});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out,
              joined + ": ok, a joined map of 3 maps\n" + map + ": ok, a joined map of 1 map\n");
    EXPECT_EQ(o.err, bad + ": row 4, column 100: the row ends after 99 tiles; row 1 holds 100\n");
    // Through a pipe the file is read once for everything the verdict needs.
    const RunOutcome piped =
        runProgram("/bin/sh", {"-c", "cat \"$1\" | \"$0\" check /dev/stdin", KVO_MAP_TOOL, joined});
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, "/dev/stdin: a joined map of 3 maps, not a single map; 'kvo-map check "
                         "--joined' checks it as one\n");
    const RunOutcome both = runTool({"check", "--joined", "--lenient", joined});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err, "kvo-map check: --joined and --lenient exclude each other\n");
}

// A pipe the user names is read, also by join; an endless stream of row ends stops at the bound.
TEST(KvoMapCheck, ReadsPipesItsUserNamesAndStopsAnEndlessOne) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", writtenLayout('3'));
    const RunOutcome substituted = runProgram(
        "/bin/bash", {"-c", "\"$0\" check <(cat \"$1\") && \"$0\" join \"$2\" <(cat \"$1\")",
                      KVO_MAP_TOOL, map, folder.file("joined.txt")});
    EXPECT_EQ(substituted.status, 0) << substituted.err;
    EXPECT_EQ(readBytes(folder.file("joined.txt")), writtenLayout('3'));
    const RunOutcome endless = runProgram(
        "/bin/sh", {"-c", "yes '*' | tr -d '\\n' | \"$0\" check /dev/stdin", KVO_MAP_TOOL});
    EXPECT_EQ(endless.status, 1);
    EXPECT_EQ(endless.err, "/dev/stdin: Reading stopped after 64 KiB, far more than a map file "
                           "holds (510 bytes)\n");
}

// A save killed while it rewrote a map left its earlier content beside it: every verb says so.
TEST(KvoMapCheck, AMapWhoseSaveWasInterruptedIsReported) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", writtenLayout('3'));
    const std::string backup = folder.write(".m.txt.kvo-backup", writtenLayout('4'));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check", map},
                                                 {"lines", map},
                                                 {"split", map, folder.file("p")}}) {
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, 1) << args[0];
        EXPECT_EQ(
            o.err.rfind(map + ": An interrupted save left the earlier content of this file in " +
                            backup,
                        0),
            0u)
            << o.err;
    }
}

TEST(KvoMapNormalize, WritesTheMapAsTheEditorWouldSaveIt) {
    TempFolder folder;
    const std::string in = folder.write("in.txt", "1A*B\x1A"
                                                  "junk");
    const std::string out = folder.file("out.txt");
    const RunOutcome o = runTool({"normalize", in, out});
    EXPECT_EQ(o.status, 0) << o.err;
    std::string expected = writtenLayout('0');
    expected.replace(0, 3, "1AB");
    EXPECT_EQ(readBytes(out), expected);
}

TEST(KvoMapNormalize, WritesNothingWhenTheInputFails) {
    TempFolder folder;
    const std::string out = folder.write("out.txt", "earlier");
    const std::string bad = folder.write("bad.txt", "12 3");
    const RunOutcome o = runTool({"normalize", bad, out});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, bad + ": row 1, column 3 (cell 3): ' ' is not a valid integer value\n");
    EXPECT_EQ(readBytes(out), "earlier");
    const std::string noFolder = folder.file("no/x.txt");
    const RunOutcome w = runTool({"normalize", folder.write("ok.txt", "1"), noFolder});
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.err, noFolder + ": Path not found\n");
}

TEST(KvoMapUsage, HelpSucceedsAndMistakesExitWithTwo) {
    const RunOutcome help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("normalize [--repair] IN OUT"), std::string::npos);
    EXPECT_NE(help.out.find("exit status: 0 done, 1 failed"), std::string::npos);
    const RunOutcome verbHelp = runTool({"check", "--help"});
    EXPECT_EQ(verbHelp.status, 0);
    EXPECT_NE(verbHelp.out.find("usage: kvo-map check [--quiet] [--joined | --lenient] FILE"),
              std::string::npos);
    EXPECT_NE(verbHelp.out.find("exit status:"), std::string::npos);
    // --help wins over whatever else is given, for the tool and for every verb alike.
    EXPECT_EQ(runTool({"--help", "check", "x"}).out, help.out);
    EXPECT_EQ(runTool({"-h"}).out, help.out);
    EXPECT_EQ(runTool({"check", "a", "b", "--help"}).out, verbHelp.out);
    EXPECT_EQ(runTool({"check", "-h", "--bogus"}).out, verbHelp.out);
    EXPECT_EQ(runTool({"render", "--help"}).status, 0);
    // The rule on outputs that are inputs, with the verbs that may write over theirs.
    EXPECT_NE(help.out.find("An output that is one of the inputs (by any name, hard\nlink or "
                            "symbolic link) is refused, but normalize, retile and join, which\n"
                            "rewrite a map in its own format, may write over their input."),
              std::string::npos)
        << help.out;
    // After "--" it is a file name like any other.
    const RunOutcome named = runTool({"check", "--", "--help"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, "--help: File not found\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"paint"},
                                                 {"check"},
                                                 {"normalize", "a", "b", "c"},
                                                 {"normalize", "a"},
                                                 {"retile", "a", "b", "c"},
                                                 {"check", "--quite", "a"},
                                                 {"lines"},
                                                 {"diff", "a"},
                                                 {"render", "--scale", "9", "a", "b"},
                                                 {"render", "--scale", "0", "a", "b"},
                                                 {"render", "--scale", "x", "a", "b"},
                                                 {"import-tmx", "a"},
                                                 {"export-world", "w.world"}}) {
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(o.err.find(args.size() == 5 ? "--scale takes" : "usage: kvo-map"),
                  std::string::npos)
            << o.err;
    }
}

namespace {

// A map whose row r is 50 times tile (seed + r) mod 17.
std::string seededMap(int seed) {
    static const char tiles[] = "0123456789ABCDEFG";
    std::string s;
    for (int r = 0; r < 10; ++r)
        s += std::string(50, tiles[(seed + r) % 17]) + "*";
    return s;
}

// Row r of every seeded map in `seeds`, side by side, each joined row followed by `end`.
std::string joinedMaps(const std::vector<int>& seeds, const std::string& end) {
    std::string s;
    for (int r = 0; r < 10; ++r) {
        for (int seed : seeds)
            s += seededMap(seed).substr(static_cast<std::size_t>(51 * r), 50);
        s += end;
    }
    return s;
}

const std::string kBadSlot = "Nome de arquivo ou diretório inválido...\n";

} // namespace

// A slot that names no file or holds no complete map fails the join, naming slot and file; the
// joined file is written all the same, as the joiner writes it.
TEST(KvoMapJoin, JoinsTheSlotsInOrderAndFailsForEachBadOne) {
    TempFolder folder;
    const std::string a = folder.write("a.txt", seededMap(1)),
                      b = folder.write("b.txt", seededMap(5));
    const std::string none = folder.file("none.txt"), dir = folder.file("dir");
    std::filesystem::create_directory(dir);
    const std::string out = folder.file("joined.txt");
    const RunOutcome o = runTool({"join", out, a, "", none, b, dir});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, none + ": Arquivo 03: " + kBadSlot + dir + ": Arquivo 05: " + kBadSlot);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(readBytes(out), joinedMaps({1, 5}, "*"));

    const std::string empty = folder.write("empty.txt", ""),
                      lines = folder.write("lines.txt", joinedMaps({2}, "\r\n")),
                      touched = folder.write("touched.txt", seededMap(3) + "\r\n");
    const RunOutcome broken = runTool({"join", out, empty, a, lines, touched});
    EXPECT_EQ(broken.status, 1);
    const std::string noMap = ": no complete map (ten rows of 50 tiles, each followed by '*'); "
                              "its first 510 characters were joined as they are\n";
    EXPECT_EQ(broken.err, empty + ": Arquivo 01" + noMap + lines + ": Arquivo 03" + noMap);
    // The tiles of the two maps, the 510 characters of the other two, ten row ends.
    EXPECT_EQ(readBytes(out).size(), 500u + 510 + 510 + 500 + 10);

    // The joiner's success message only when asked for: standard output stays clean.
    const RunOutcome quiet = runTool({"join", out, a, b});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out + quiet.err, "");
    const RunOutcome verbose = runTool({"join", "--verbose", out, a, none});
    EXPECT_EQ(verbose.status, 1);
    EXPECT_EQ(verbose.out, "O arquivo: " + out + "\nfoi gravado...\n");
    EXPECT_EQ(readBytes(out), seededMap(1));
}

TEST(KvoMapJoin, WritesByteExactJoinedMaps) {
    TempFolder folder;
    std::vector<std::string> inputs;
    for (int k = 0; k < 10; ++k)
        inputs.push_back(folder.write(std::to_string(k) + ".txt", seededMap(3 * k)));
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
        const RunOutcome o = runTool(c.args);
        EXPECT_EQ(o.status, 0) << c.args.size();
        EXPECT_EQ(readBytes(out), c.bytes) << c.args.size();
    }
    // The output may name an input: every input is read before it is replaced.
    EXPECT_EQ(runTool({"join", inputs[4], inputs[4], inputs[5]}).status, 0);
    EXPECT_EQ(readBytes(inputs[4]), joinedMaps({12, 15}, "*"));
}

TEST(KvoMapJoin, FailuresWriteNothing) {
    TempFolder folder;
    const std::string a = folder.write("a.txt", seededMap(2));
    const RunOutcome empty = runTool({"join", "", folder.file("x"), a, folder.file("y")});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, folder.file("x") + ": Arquivo 01: " + kBadSlot + folder.file("y") +
                             ": Arquivo 03: " + kBadSlot +
                             "Verifique o nome do arquivo a ser gravado...\n");
    EXPECT_EQ(empty.out, "");
    // An input/output error names its file, an input or the output.
    const std::string noFolder = folder.file("no/out.txt"), out = folder.file("out.txt");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } failures[] = {
        {{"join", noFolder, a}, noFolder + ": Path not found\n"},
        {{"join", "/dev/full", a}, "/dev/full: Disk full\n"},
        {{"join", out, a, "/proc/self/mem"}, "/proc/self/mem: Arquivo 02: I/O error 5\n"},
    };
    for (const auto& f : failures) {
        const RunOutcome o = runTool(f.args);
        EXPECT_EQ(o.status, 1) << f.err;
        EXPECT_EQ(o.err, f.err);
        EXPECT_EQ(o.out, "");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(KvoMapJoin, MoreThanTenInputsOrNoOutputOperandIsAUsageError) {
    TempFolder folder;
    const std::vector<std::string> eleven(11, folder.write("a.txt", seededMap(0)));
    std::vector<std::string> args{"join", folder.file("out.txt")};
    args.insert(args.end(), eleven.begin(), eleven.end());
    for (const auto& a : {args, std::vector<std::string>{"join"}, {"join", "--line-breaks"}}) {
        const RunOutcome o = runTool(a);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("usage: kvo-map join [--line-breaks] [--verbose] OUT"),
                  std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt")));
}

TEST(KvoMapSplit, WritesEachMapAndJoiningThemAgainGivesTheSameBytes) {
    TempFolder folder;
    for (const std::string& end : {std::string("*"), std::string("\r\n")}) {
        SCOPED_TRACE(end.size());
        const std::string joined = folder.write("world.txt", joinedSeededText({1, 5, 9}, end));
        const std::string prefix = folder.file("level");
        const RunOutcome o = runTool({"split", joined, prefix});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out + o.err, "");
        EXPECT_EQ(readBytes(prefix + "-1.txt"), seededMapText(1));
        EXPECT_EQ(readBytes(prefix + "-2.txt"), seededMapText(5));
        EXPECT_EQ(readBytes(prefix + "-3.txt"), seededMapText(9));
        const std::string again = folder.file("again.txt");
        std::vector<std::string> join{"join", again, prefix + "-1.txt", prefix + "-2.txt",
                                      prefix + "-3.txt"};
        if (end != "*") join.insert(join.begin() + 1, "--line-breaks");
        ASSERT_EQ(runTool(join).status, 0);
        EXPECT_EQ(readBytes(again), readBytes(joined));
    }
    // An output that is the joined file is refused before anything is written.
    const std::string named = folder.write("p-2.txt", joinedSeededText({1, 2, 3}, "*"));
    const RunOutcome over = runTool({"split", named, folder.file("p")});
    EXPECT_EQ(over.status, 1);
    EXPECT_NE(over.err.find("the output is also an input"), std::string::npos) << over.err;
    EXPECT_FALSE(std::filesystem::exists(folder.file("p-1.txt")));
    EXPECT_EQ(readBytes(named), joinedSeededText({1, 2, 3}, "*"));
    const std::string broken = folder.write("broken.txt", seededMapText(1) + "0");
    const RunOutcome bad = runTool({"split", broken, folder.file("b")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, broken + ": row 11, column 1: a joined map ends after its tenth row\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("b-1.txt")));
}

// The joiner ends every row alike, so a file whose rows end in different ways is no joined map
// it wrote: check names the first row that ends otherwise, and split, whose maps could not be
// joined back into it, writes nothing.
TEST(KvoMapSplit, AFileWhoseRowsEndInDifferentWaysIsNamedAndNotSplit) {
    TempFolder folder;
    std::string alternating, lastRow = joinedSeededText({1, 2, 3}, "\r\n");
    const std::string starred = joinedSeededText({1, 2, 3}, "*");
    for (int row = 0; row < 10; ++row)
        alternating +=
            starred.substr(static_cast<std::size_t>(151 * row), 150) + (row % 2 ? "\r\n" : "*");
    lastRow.replace(lastRow.size() - 2, 2, "*");
    const struct {
        const char* name;
        std::string bytes;
        std::string ends; // after "FILE: "
    } cases[] = {
        {"alternating.txt", alternating, "row 2 ends in a line break, row 1 in '*'"},
        {"last.txt", lastRow, "row 10 ends in '*', row 1 in a line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.write(c.name, c.bytes);
        const RunOutcome check = runTool({"check", "--joined", path});
        EXPECT_EQ(check.status, 1);
        EXPECT_EQ(check.out, "");
        EXPECT_EQ(check.err, path + ": " + c.ends + "; the joiner ends every row alike\n");
        const RunOutcome split = runTool({"split", path, folder.file("p")});
        EXPECT_EQ(split.status, 1);
        EXPECT_EQ(split.err, path + ": " + c.ends +
                                 "; the joiner ends every row alike, so no join of its maps would "
                                 "give the file back, and nothing was written\n");
        EXPECT_FALSE(std::filesystem::exists(folder.file("p-1.txt")));
    }
}

// The verbs that read a map take a joined map for what it is: as --joined does where they draw
// or list it, refused where a single map is needed.
TEST(KvoMapJoinedMaps, EachVerbTakesThemForWhatTheyAre) {
    TempFolder folder;
    const std::string joined = folder.write("j.txt", joinedSeededText({1, 2}, "\r\n"));
    const std::string lines = joinedSeededText({1, 2}, "\n");
    EXPECT_EQ(runTool({"lines", joined}).out, lines);
    EXPECT_EQ(runTool({"lines", "--joined", joined}).out, lines);

    std::vector<std::string> maps{seededMapText(1), seededMapText(2)};
    maps[1][2 * 51 + 16] = maps[1][2 * 51 + 16] == 'G' ? '0' : 'G'; // map 2, row 3, column 17
    const std::string changed = folder.write("k.txt", joinedText(maps, "*"));
    const RunOutcome diff = runTool({"diff", joined, changed});
    EXPECT_EQ(diff.status, 1);
    EXPECT_EQ(diff.out, std::string("map 2, row 3, column 17 (cell 117): ") +
                            seededMapText(2)[2 * 51 + 16] + " \u2192 " + maps[1][2 * 51 + 16] +
                            "\n");
    const std::string single = folder.write("m.txt", seededMapText(1));
    const RunOutcome sizes = runTool({"diff", joined, single});
    EXPECT_EQ(sizes.status, 1);
    EXPECT_EQ(sizes.out, joined + " holds 2 maps, " + single + " 1\n");
    EXPECT_EQ(runTool({"diff", "--joined", single, folder.write("n.txt", seededMapText(1))}).status,
              0);

    const std::string refused =
        ": a joined map of 2 maps, not a single map; 'kvo-map split' writes its maps as files\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"normalize", joined, folder.file("out.txt")},
          {"normalize", "--repair", joined, folder.file("out.txt")},
          {"export-world", folder.file("out.world"), single, joined}}) {
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, 1) << args[0];
        EXPECT_EQ(o.err, joined + refused) << args[0];
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4);
}

namespace {

std::string linesOf(const std::string& map) {
    std::string lines;
    for (int row = 0; row < 10; ++row)
        lines += map.substr(static_cast<std::size_t>(51 * row), 50) + "\n";
    return lines;
}

} // namespace

TEST(KvoMapNormalize, RepairDropsLineBreaksAndTheEndOfTextByte) {
    TempFolder folder;
    const std::string map = seededMapText(4);
    std::string touched;
    for (int row = 0; row < 10; ++row)
        touched += map.substr(static_cast<std::size_t>(51 * row), 51) + (row % 2 ? "\n" : "\r\n");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"crlf.txt", touched}, {"eof.txt", map + "\r\n\x1a"}, {"bare.txt", map + "\x1a"}};
    for (const auto& c : cases) {
        const std::string in = folder.write(c.name, c.bytes), out = folder.file("out.txt");
        const RunOutcome o = runTool({"normalize", "--repair", in, out});
        EXPECT_EQ(o.status, 0) << c.name << o.err;
        EXPECT_EQ(readBytes(out), map) << c.name;
    }
    // Without --repair the reader stays the editor's.
    const std::string in = folder.write("strict.txt", touched);
    EXPECT_EQ(runTool({"normalize", in, folder.file("strict-out.txt")}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("strict-out.txt")));
    // A character that is no tile stays an error; its place counts the tiles only.
    const std::string bad = folder.write("bad.txt", "12\r\n3x");
    EXPECT_EQ(runTool({"normalize", "--repair", bad, folder.file("bad-out.txt")}).err,
              bad + ": row 1, column 4 (cell 4): 'x' is not a valid integer value\n");
}

TEST(KvoMapLines, PrintsTheMapAsTheEditorHoldsIt) {
    TempFolder folder;
    const std::string map = seededMapText(2);
    const RunOutcome o = runTool({"lines", folder.write("m.txt", map)});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, linesOf(map));
    // A short file fills the first cells of a fresh map.
    std::string fresh = linesOf(std::string(510, '0'));
    fresh.replace(0, 3, "1AG");
    EXPECT_EQ(runTool({"lines", folder.write("short.txt", "1A*G")}).out, fresh);
    EXPECT_EQ(runTool({"lines", folder.file("m.txt"), "-"}).out, linesOf(map));
    EXPECT_EQ(runTool({"lines", folder.file("m.txt"), folder.file("m.lines")}).out, "");
    EXPECT_EQ(readBytes(folder.file("m.lines")), linesOf(map));
    const RunOutcome bad = runTool({"lines", folder.write("bad.txt", "12a")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    // A Tiled map is told by its content, as the editor's Abrir tells it.
    ASSERT_EQ(runTool({"export-tmx", folder.file("m.txt"), folder.file("m.tmx")}).status, 0);
    EXPECT_EQ(runTool({"lines", folder.file("m.tmx")}).out, linesOf(map));
    EXPECT_EQ(runTool({"diff", folder.file("m.tmx"), folder.file("m.txt")}).status, 0);
}

TEST(KvoMapDiff, ListsTheDifferingCellsAndAnswersLikeDiff) {
    TempFolder folder;
    const std::string a = folder.write("a.txt", writtenLayout('1'));
    std::string changed = writtenLayout('1');
    changed[static_cast<std::size_t>(2 * 51 + 16)] = 'B'; // row 3, column 17
    changed[509 - 1] = '0';                               // row 10, column 50
    const std::string b = folder.write("b.txt", changed);
    const RunOutcome differ = runTool({"diff", a, b});
    EXPECT_EQ(differ.status, 1);
    EXPECT_EQ(
        differ.out,
        "row 3, column 17 (cell 117): 1 \u2192 B\nrow 10, column 50 (cell 500): 1 \u2192 0\n");
    const RunOutcome same = runTool({"diff", a, folder.write("c.txt", std::string(500, '1'))});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");
    const RunOutcome trouble = runTool({"diff", a, folder.file("none.txt")});
    EXPECT_EQ(trouble.status, 2);
    EXPECT_EQ(trouble.err, folder.file("none.txt") + ": File not found\n");
}

TEST(KvoMapOutputs, StandardOutputPipesAndTerminalsGivenAsPaths) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", seededMapText(7));
    // Standard output is a file of the test here; through a pipe below.
    EXPECT_EQ(runTool({"normalize", map, "/dev/stdout"}).out, seededMapText(7));
    const RunOutcome piped =
        runProgram("/bin/sh", {"-c", std::string("\"$0\" normalize \"$1\" /dev/stdout | cat"),
                               KVO_MAP_TOOL, map});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, seededMapText(7));
    const RunOutcome lines =
        runProgram("/bin/sh", {"-c", "\"$0\" lines \"$1\" - | wc -l", KVO_MAP_TOOL, map});
    EXPECT_EQ(lines.out, "10\n");
}

// Every file a verb reads counts: the map, a TMX map's tileset and its picture, the settings
// file and the pictures it names, whatever name, hard link or symbolic link the output has.
TEST(KvoMapOutputs, AnOutputThatIsAnInputIsRefused) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", seededMapText(1));
    const std::string tmx = folder.file("t.tmx"), tileset = folder.file("t-tiles.tsx"),
                      strip = folder.file("t-tiles.png");
    ASSERT_EQ(runTool({"export-tmx", map, tmx}).status, 0);
    const std::string picture = folder.file("p.bmp");
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(picture), "BMP"));
    const std::string settings = folder.write("config", "[FIGURAS]\r\n3=" + picture + "\r\n");
    const auto link = [&](const std::string& name, const std::string& to, bool hard) {
        hard ? std::filesystem::create_hard_link(to, folder.file(name))
             : std::filesystem::create_symlink(to, folder.file(name));
        return folder.file(name);
    };
    const std::vector<std::vector<std::string>> cases{
        {"render", map, map},
        {"render", map, link("link.txt", map, false)},
        {"render", map, link("hard.txt", map, true)},
        {"render", map, folder.path().string() + "/./m.txt"},
        {"render", "--settings", settings, map, settings},
        {"render", "--settings", settings, map, link("hard.bmp", picture, true)},
        {"export-tmx", map, map},
        {"export-tmx", "--settings", settings, map, link("o-tiles.png", picture, false)},
        {"import-tmx", tmx, tmx},
        {"import-tmx", tmx, tileset},
        {"import-tmx", tmx, strip},
        {"import-tmx", tmx, link("hard.tsx", tileset, true)},
        {"import-tmx", tmx, link("link.png", strip, false)},
        {"export-world", map, map},
    };
    const auto snapshot = [&] {
        std::vector<std::string> contents;
        for (const std::string& file : {map, tmx, tileset, strip, picture, settings})
            contents.push_back(readBytes(file));
        return contents;
    };
    const std::vector<std::string> before = snapshot();
    const std::size_t files = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, 1);
        EXPECT_NE(o.err.find("the output is also an input"), std::string::npos) << o.err;
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), files);
    // Normalizing a map in place loses nothing: it is read whole before it is replaced.
    EXPECT_EQ(runTool({"normalize", map, map}).status, 0);
}

namespace {

// What a verb reads in the test of the rule on outputs over inputs.
enum class Input { Map, JoinedMap, TiledMap };

struct OutputRuleCase {
    const char* verb;
    std::vector<std::string> args; // "IN" stands for the input, "OUT" for the output operand
    Input input;
    const char* out;        // the output operand
    const char* outputFile; // the file it makes that is made the input
    bool rewrites;          // whether the verb may write over its input
};

// `args` with "IN" and "OUT" replaced.
std::vector<std::string> withFiles(std::vector<std::string> args, const std::string& in,
                                   const std::string& out) {
    for (std::string& arg : args)
        arg = arg == "IN" ? in : arg == "OUT" ? out : arg;
    return args;
}

} // namespace

// One rule for every verb: one that writes another kind of file than it reads refuses an
// output that is one of its inputs, named so, through a hard link or a symbolic link; one that
// writes a map as it reads one reads it whole first and may write over it. Each verb is first
// run into a folder of its own, so that the refusal is the rule's and the rewrite is checked
// against what the verb writes.
TEST(KvoMapOutputs, EveryVerbKeepsTheOneRuleOnOutputsThatAreInputs) {
    const OutputRuleCase cases[] = {
        {"lines", {"lines", "IN", "OUT"}, Input::Map, "out.txt", "out.txt", false},
        {"render", {"render", "IN", "OUT"}, Input::Map, "out.png", "out.png", false},
        {"split", {"split", "IN", "OUT"}, Input::JoinedMap, "p", "p-2.txt", false},
        {"export-tmx", {"export-tmx", "IN", "OUT"}, Input::Map, "o.tmx", "o-tiles.tsx", false},
        {"export-world", {"export-world", "OUT", "IN"}, Input::Map, "w.world", "w-01.tmx", false},
        {"import-tmx", {"import-tmx", "IN", "OUT"}, Input::TiledMap, "out.txt", "out.txt", false},
        {"normalize", {"normalize", "IN", "OUT"}, Input::Map, "out.txt", "out.txt", true},
        {"retile", {"retile", "IN", "OUT"}, Input::Map, "out.txt", "out.txt", true},
        {"join", {"join", "OUT", "IN", "IN"}, Input::Map, "out.txt", "out.txt", true},
    };
    enum class Way { Named, HardLink, SymbolicLink };
    for (const OutputRuleCase& c : cases) {
        for (const Way way : {Way::Named, Way::HardLink, Way::SymbolicLink}) {
            SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(static_cast<int>(way)));
            TempFolder folder;
            std::string content = seededMapText(4) + "\x1a";
            if (c.input == Input::JoinedMap) content = joinedSeededText({1, 2}, "*");
            if (c.input == Input::TiledMap) {
                ASSERT_EQ(
                    runTool({"export-tmx", folder.write("t.txt", content), folder.file("t.tmx")})
                        .status,
                    0);
                content = readBytes(folder.file("t.tmx"));
            }
            const std::string output = folder.file(c.outputFile);
            const std::string in =
                folder.write(way == Way::Named ? c.outputFile : "input", content);
            if (way == Way::HardLink) std::filesystem::create_hard_link(in, output);
            if (way == Way::SymbolicLink) std::filesystem::create_symlink("input", output);
            std::filesystem::create_directory(folder.file("apart"));
            const RunOutcome apart =
                runTool(withFiles(c.args, in, folder.file(std::string("apart/") + c.out)));
            ASSERT_EQ(apart.status, 0) << apart.err;
            const std::size_t files =
                std::distance(std::filesystem::directory_iterator(folder.path()), {});

            const RunOutcome o = runTool(withFiles(c.args, in, folder.file(c.out)));
            if (c.rewrites) {
                EXPECT_EQ(o.status, 0) << o.err;
                EXPECT_EQ(readBytes(in),
                          readBytes(folder.file(std::string("apart/") + c.outputFile)));
                EXPECT_NE(readBytes(in), content);
            } else {
                EXPECT_EQ(o.status, 1);
                EXPECT_NE(o.err.find("the output is also an input"), std::string::npos) << o.err;
                EXPECT_EQ(readBytes(in), content);
            }
            EXPECT_EQ(readBytes(output), readBytes(in));
            EXPECT_EQ(std::filesystem::is_symlink(output), way == Way::SymbolicLink);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), files);
        }
    }
}

// A verb that writes several files writes all of them or none: every output is checked before
// any is written (a folder is refused, also a name ending in '/'), and a file that cannot be
// written stops the verb before any other output changes.
TEST(KvoMapOutputs, AVerbOfSeveralFilesWritesAllOrNone) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", seededMapText(1));
    const std::string joined = folder.write("j.txt", joinedSeededText({1, 2, 3}, "*"));
    std::filesystem::create_directory(folder.file("dd"));
    const std::vector<std::string> earlier{"p-1.txt",     "dd-tiles.png", "dd-tiles.tsx",
                                           "o-tiles.png", "o-tiles.tsx",  "o.tmx"};
    for (const std::string& name : earlier)
        folder.write(name, "earlier " + name);
    std::filesystem::create_directory(folder.file("p-2.txt"));
    // The temporary name the tileset's new content would take is held by a folder, so that a
    // save of the tileset alone would fail.
    std::filesystem::create_directory(folder.file(".o-tiles.tsx.kvo-temp"));
    // Two outputs that are one file.
    const std::string twice = folder.write("s.tmx", "earlier s.tmx");
    std::filesystem::create_symlink("s.tmx", folder.file("s-tiles.png"));
    const std::string inFolder = ": the output names a folder, not a file; nothing was written\n";
    const struct {
        std::vector<std::string> args;
        std::string err; // "" where only the failure counts, not its text
    } cases[] = {
        {{"split", joined, folder.file("p")}, folder.file("p-2.txt") + inFolder},
        {{"split", joined, folder.file("dd/")}, folder.file("dd/") + inFolder},
        {{"export-tmx", map, folder.file("dd")}, folder.file("dd") + inFolder},
        {{"export-tmx", map, folder.file("dd/")}, folder.file("dd/") + inFolder},
        {{"export-world", folder.file("dd"), map}, folder.file("dd") + inFolder},
        {{"export-world", folder.file("dd/"), map, map}, folder.file("dd/") + inFolder},
        {{"export-tmx", map, folder.file("o.tmx")}, ""},
        {{"export-tmx", map, twice},
         twice + ": the output is the same file as " + folder.file("s-tiles.png") +
             "; nothing was written\n"},
    };
    const std::size_t files = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        const RunOutcome o = runTool(c.args);
        EXPECT_EQ(o.status, 1);
        if (!c.err.empty()) {
            EXPECT_EQ(o.err, c.err);
        }
        for (const std::string& name : earlier)
            EXPECT_EQ(readBytes(folder.file(name)), "earlier " + name);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), files);
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("dd")));
        EXPECT_EQ(readBytes(twice), "earlier s.tmx");
    }
    // Once the way is clear every file is written.
    std::filesystem::remove(folder.file(".o-tiles.tsx.kvo-temp"));
    ASSERT_EQ(runTool({"export-tmx", map, folder.file("o.tmx")}).status, 0);
    EXPECT_NE(readBytes(folder.file("o-tiles.png")), "earlier o-tiles.png");
    EXPECT_NE(readBytes(folder.file("o.tmx")), "earlier o.tmx");
}

// A name holding a line break would otherwise forge a line of output ("FILE: ok" in check).
TEST(KvoMapNames, AreShownWithVisibleEscapesInEveryMessage) {
    TempFolder folder;
    const std::string at = folder.path().string() + "/";
    const std::string forger = folder.write("a.txt: ok\nforged.txt", seededMapText(3));
    const std::string bad = folder.write("bad\r\n.txt", "1x");
    const std::string badTmx = folder.write("bad\n.tmx", "<map/>");
    const struct {
        std::vector<std::string> args;
        std::string out, err;
    } cases[] = {
        {{"check", forger}, at + "a.txt: ok\\nforged.txt: ok\n", ""},
        {{"check", bad},
         "",
         at + "bad\\r\\n.txt: row 1, column 2 (cell 2): 'x' is not a valid integer value\n"},
        {{"check", at + "no\tne"}, "", at + "no\\tne: File not found\n"},
        {{"join", "--verbose", at + "out\n.txt", forger},
         "O arquivo: " + at + "out\\n.txt\nfoi gravado...\n",
         ""},
        {{"render", forger, forger},
         "",
         at + "a.txt: ok\\nforged.txt: the output is also an input (" + at +
             "a.txt: ok\\nforged.txt); nothing was written\n"},
        {{"import-tmx", badTmx, folder.file("out.txt")},
         "",
         at + "bad\\n.tmx: the map is , not orthogonal\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const RunOutcome o = runTool(c.args);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
    EXPECT_EQ(
        runTool({"check", "--x\ny"}).err.rfind("kvo-map check: unknown option '--x\\ny'\n", 0), 0u);
}

// A picture that the settings file names is read only when it is a regular file, as the
// editor reads it: a named pipe would make the tool wait for ever.
TEST(KvoMapSettings, APictureThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    const std::string map = folder.write("m.txt", seededMapText(1)), pipe = folder.file("p.bmp");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string settings = folder.write("config", "[FIGURAS]\r\n0=" + pipe + "\r\n");
    for (const char* verb : {"render", "export-tmx"}) {
        const RunOutcome o =
            runToolWithin(20, {verb, "--settings", settings, map, folder.file("out")});
        EXPECT_EQ(o.status, 1) << verb;
        EXPECT_EQ(o.err, pipe + ": Cannot open file " + pipe + "\n") << verb;
    }
}

// As the README shows them: a shell loop over maps, and git diff through the textconv driver.
TEST(KvoMapInScripts, AShellLoopAndGitDiff) {
    TempFolder folder;
    folder.write("a.txt", seededMapText(0));
    folder.write("b.txt", seededMapText(0) + "\r\n");
    folder.write("c.txt", "1x");
    const RunOutcome loop =
        runProgram("/bin/sh", {"-c",
                               "cd \"$1\" && for f in *.txt; do \"$0\" check --quiet \"$f\" "
                               "2>/dev/null || echo \"fix $f\"; done",
                               KVO_MAP_TOOL, folder.path().string()});
    EXPECT_EQ(loop.out, "fix b.txt\nfix c.txt\n");

    if (std::string(KVO_GIT).empty()) GTEST_SKIP() << "git is not installed";
    const std::string script =
        "set -e; cd \"$1\"; export HOME=\"$1\" GIT_CONFIG_NOSYSTEM=1;"
        "git init -q .; git config user.email t@example.com; git config user.name t;"
        "git config diff.kvo-map.textconv \"'$0' lines\";"
        "echo 'a.txt diff=kvo-map' > .gitattributes;"
        "git add a.txt .gitattributes; git commit -qm map;"
        "\"$0\" normalize d.txt a.txt; git diff --no-color -U0 a.txt";
    std::string changed = seededMapText(0);
    changed[static_cast<std::size_t>(51 * 2 + 16)] = 'G'; // row 3, column 17 held 'E'
    folder.write("d.txt", changed);
    const RunOutcome diff =
        runProgram("/bin/sh", {"-c", script, KVO_MAP_TOOL, folder.path().string()});
    ASSERT_EQ(diff.status, 0) << diff.err;
    const std::string before = linesOf(seededMapText(0)).substr(102, 50),
                      after = linesOf(changed).substr(102, 50);
    EXPECT_NE(diff.out.find("\n-" + before + "\n+" + after + "\n"), std::string::npos) << diff.out;
}
