// The settings file: reads that never fail, writes that change one line and keep the rest byte
// for byte, and the write error with the file's path.

#include "ReadersLock.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using kvo::SettingsFile;

struct ReadCase {
    const char* name;
    const char* content; // nullptr: no file at all
    const char* section;
    const char* key;
    std::string expected;
};

// ctest lists a case by its name.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class SettingsReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, GivesTheValueOrTheEmptyText) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    if (c.content) folder.write("config", c.content);
    EXPECT_EQ(SettingsFile(folder.file("config")).read(c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    testing::Values(
        ReadCase{"MissingFile", nullptr, "FIGURAS", "0", ""},
        ReadCase{"MissingSection", "[RECENTES]\r\n0=a.txt\r\n", "FIGURAS", "0", ""},
        ReadCase{"MissingKey", "[FIGURAS]\r\n1=a.bmp\r\n", "FIGURAS", "0", ""},
        ReadCase{"EmptyValue", "[FIGURAS]\r\n0=\r\n", "FIGURAS", "0", ""},
        ReadCase{"KeyOfAnotherSection", "[RECENTES]\r\n0=a\r\n[FIGURAS]\r\n", "FIGURAS", "0", ""},
        ReadCase{"Value", "[FIGURAS]\r\n0=\r\n11=/t/water.bmp\r\n", "FIGURAS", "11",
                 "/t/water.bmp"},
        ReadCase{"LetterCaseOfNames", "[figuras]\r\n1=a.bmp\r\n", "FIGURAS", "1", "a.bmp"},
        ReadCase{"BlanksAroundNames", "  [ FIGURAS ]  \r\n  1 \t=a.bmp\r\n", "FIGURAS", "1",
                 "a.bmp"},
        ReadCase{"ValueIsTheRestOfTheLine", "[R]\r\n0= a = b \r\n", "R", "0", " a = b "},
        ReadCase{"LineFeedEndings", "[A]\n0=x\n[B]\n0=y\n", "B", "0", "y"},
        ReadCase{"NoLineEndAtAll", "[A]\r\n0=last", "A", "0", "last"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFileTest, ASectionReadsWholeInTheFilesOrder) {
    TempFolder folder;
    SettingsFile settings(folder.file("editor.ini"));
    EXPECT_TRUE(settings.readSection("JANELA").empty());
    folder.write("editor.ini", "[A]\r\n\t x \t= 1 \r\nno entry\r\ny=2=3\r\n[b]\r\nz=4");
    EXPECT_EQ(settings.readSection("A"),
              (std::vector<kvo::SettingsEntry>{{"x", " 1 "}, {"y", "2=3"}}));
    EXPECT_EQ(settings.readSection("B"), (std::vector<kvo::SettingsEntry>{{"z", "4"}}));
    EXPECT_TRUE(settings.readSection("C").empty());
}

TEST(SettingsFileTest, AValueLongerThan2047CharactersReadsBackAsItsStart) {
    TempFolder folder;
    SettingsFile settings(folder.file("config"));
    const std::string longValue(3000, 'x');
    settings.write("RECENTES", "0", longValue);
    EXPECT_EQ(settings.read("RECENTES", "0"), longValue.substr(0, 2047));
}

struct WriteCase {
    const char* name;
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// ctest lists a case by its name.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class SettingsWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, ChangesOneLineAndKeepsEveryOther) {
    const WriteCase& c = GetParam();
    TempFolder folder;
    if (c.before) folder.write("config", c.before);
    SettingsFile(folder.file("config")).write(c.section, c.key, c.value);
    EXPECT_EQ(readBytes(folder.file("config")), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteTest,
    testing::Values(
        WriteCase{"CreatesTheFile", nullptr, "FIGURAS", "0", "", "[FIGURAS]\r\n0=\r\n"},
        WriteCase{"ReplacesInPlace",
                  "; mine\r\n[FIGURAS]\r\n0=old\r\nnot an entry\r\n\r\n[RECENTES]\n0=x\n",
                  "FIGURAS", "0", "/new.bmp",
                  "; mine\r\n[FIGURAS]\r\n0=/new.bmp\r\nnot an entry\r\n\r\n[RECENTES]\n0=x\n"},
        WriteCase{"ReplacesWhateverTheLetterCase", "[figuras]\r\n 0 =old\r\n", "FIGURAS", "0",
                  "new", "[figuras]\r\n0=new\r\n"},
        WriteCase{"AddsAKeyAfterTheSectionsLastEntry",
                  "[FIGURAS]\r\n0=\r\n\r\n[RECENTES]\r\n0=a\r\n", "FIGURAS", "1", "b.bmp",
                  "[FIGURAS]\r\n0=\r\n1=b.bmp\r\n\r\n[RECENTES]\r\n0=a\r\n"},
        WriteCase{"AppendsANewSection", "[FIGURAS]\r\n0=", "RECENTES", "0", "/m.txt",
                  "[FIGURAS]\r\n0=\r\n[RECENTES]\r\n0=/m.txt\r\n"},
        WriteCase{"EmptyValueKeepsTheKey", "[RECENTES]\r\n0=/m.txt\r\n", "RECENTES", "0", "",
                  "[RECENTES]\r\n0=\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Several entries of a section in one write, which waits for a reader's lock no longer than it
// is told, here not at all, and then has written none of them.
TEST(SettingsFileTest, EntriesOfASectionGoInOneWriteThatWaitsAsItIsTold) {
    TempFolder folder;
    folder.write("editor.ini", "[JOGO]\r\nAltura=2\r\n[JANELA]\r\nZoom=50\r\n");
    int pauses = 0; // the file's own wait, which these writes are not to take
    SettingsFile settings(folder.file("editor.ini"),
                          kvo::LockWait{std::chrono::seconds(60), [&](auto) { ++pauses; }});
    int noPauses = 0;
    const kvo::LockWait noWait{std::chrono::milliseconds(0), [&](auto) { ++noPauses; }};
    settings.write("JANELA", {{"Largura", "900"}, {"Zoom", "inteiro"}}, noWait);
    const std::string written =
        "[JOGO]\r\nAltura=2\r\n[JANELA]\r\nZoom=inteiro\r\nLargura=900\r\n";
    EXPECT_EQ(readBytes(folder.file("editor.ini")), written);
    {
        const ReadersLock reader(folder.file("editor.ini"));
        ASSERT_TRUE(reader.held());
        EXPECT_THROW(settings.write("JANELA", {{"Largura", "1000"}}, noWait), kvo::SettingsError);
    }
    EXPECT_EQ(pauses + noPauses, 0) << "the write waited";
    EXPECT_EQ(readBytes(folder.file("editor.ini")), written);
    EXPECT_THROW(settings.write("JANELA", {{"Largura", "1"}, {"Zoom", "a\nb"}}, noWait),
                 kvo::SettingsError);
    EXPECT_EQ(readBytes(folder.file("editor.ini")), written);
}

TEST(SettingsFileTest, AFailedWriteNamesTheFileAndLeavesItAsItWas) {
    TempFolder folder;
    const std::string missingFolder = folder.file("gone/config");
    try {
        SettingsFile(missingFolder).write("FIGURAS", "0", "");
        FAIL() << "no error";
    } catch (const kvo::SettingsError& error) {
        EXPECT_STREQ(error.what(), ("Unable to write to " + missingFolder).c_str());
    }
    std::filesystem::create_directory(folder.file("config")); // a folder where the file belongs
    EXPECT_EQ(SettingsFile(folder.file("config")).read("FIGURAS", "0"), "");
    EXPECT_THROW(SettingsFile(folder.file("config")).write("FIGURAS", "0", ""), kvo::SettingsError);
}

TEST(SettingsFileTest, AValueWithALineBreakIsRefusedAndNothingIsWritten) {
    TempFolder folder;
    const std::string before = "[RECENTES]\r\n0=/a.txt\r\n";
    folder.write("config", before);
    SettingsFile settings(folder.file("config"));
    for (const char* value : {"/x\r\n[FIGURAS]\r\n0=/evil.bmp", "/x\ny", "/x\r"}) {
        EXPECT_THROW(settings.write("RECENTES", "1", value), kvo::SettingsError);
        EXPECT_EQ(readBytes(folder.file("config")), before);
    }
}

// A save of the settings file killed while it rewrote the file in place (it has another hard
// link) left the earlier content beside it; writes say so until it is deleted.
TEST(SettingsFileTest, TheBackupOfAnInterruptedSaveStopsWritesAndSaysWhere) {
    TempFolder folder;
    const std::string content = "[RECENTES]\r\n0=/a.txt\r\n";
    const std::string path = folder.write("config", content);
    const std::string backup = folder.write(".config.kvo-backup", "[RECENTES]\r\n");
    SettingsFile settings(path);
    try {
        settings.write("RECENTES", "1", "/b.txt");
        FAIL() << "the write went through";
    } catch (const kvo::SettingsError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + path +
                                    ": an interrupted save left its earlier content in " + backup +
                                    "; delete that copy once it is no longer needed");
    }
    EXPECT_EQ(readBytes(path), content);
    EXPECT_EQ(settings.read("RECENTES", "0"), "/a.txt");
    std::filesystem::remove(backup);
    settings.write("RECENTES", "1", "/b.txt");
    EXPECT_EQ(settings.read("RECENTES", "1"), "/b.txt");
}

TEST(SettingsFileTest, AnUnreadableFileReadsAsEmptyAndIsLeftAsItWas) {
    TempFolder folder;
    const std::string content = "[RECENTES]\r\n0=/a.txt\r\n";
    const std::string path = folder.write("config", content);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms(0755)); // only the file's bits refuse
    // Root reads any file, so the reads run in a child as nobody.
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        SettingsFile settings(path);
        if (settings.read("RECENTES", "0") != "") _exit(1);
        try {
            settings.write("RECENTES", "0", "/b.txt");
            _exit(2);
        } catch (const kvo::SettingsError& error) {
            _exit(error.what() == "Unable to write to " + path ? 0 : 3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(readBytes(path), content);
}

} // namespace
