#include "kvo/MapJoin.h"
#include "ErrorText.h"
#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/TextFile.h"
#include "kvo/TileCatalogue.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvo;
namespace fs = std::filesystem;

namespace {

// Row r (0 ... 9) of map `seed`: 50 times one tile, a different tile on every row and map.
std::string row(int seed, int r) { return std::string(50, tileCharacter((seed + r) % 17)); }

std::string map(int seed) {
    std::string text;
    for (int r = 0; r < 10; ++r)
        text += row(seed, r) + "*";
    return text;
}

// The rows of the maps `seeds` side by side, each joined row followed by `end`.
std::string joined(const std::vector<int>& seeds, const std::string& end) {
    std::string text;
    for (int r = 0; r < 10; ++r) {
        for (int seed : seeds)
            text += row(seed, r);
        text += end;
    }
    return text;
}

// The file behind one slot.
struct Slot {
    enum class Kind { Empty, File, Missing, Folder } kind = Kind::Empty;
    std::string bytes;
};
Slot file(std::string bytes) { return {Slot::Kind::File, std::move(bytes)}; }
const Slot kMissing{Slot::Kind::Missing, {}};
const Slot kFolder{Slot::Kind::Folder, {}};

struct JoinCase {
    const char* name;
    std::array<Slot, kJoinSlots> slots;
    RowEnding rowEnding;
    std::string output;
    std::vector<int> rejected;
    std::vector<int> incomplete = {}; // slots whose 510 characters are no complete map
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

// Puts each slot's file into `folder` and returns the request for them, output "out.txt".
JoinRequest requestFor(const TempFolder& folder, const std::array<Slot, kJoinSlots>& slots,
                       RowEnding rowEnding) {
    JoinRequest request;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::string name = "in" + std::to_string(k + 1) + ".txt";
        switch (slots[k].kind) {
        case Slot::Kind::Empty:
            break;
        case Slot::Kind::File:
            request.inputs[k] = folder.write(name, slots[k].bytes);
            break;
        case Slot::Kind::Missing:
            request.inputs[k] = folder.file(name);
            break;
        case Slot::Kind::Folder:
            fs::create_directory(folder.file(name));
            request.inputs[k] = folder.file(name);
            break;
        }
    }
    request.output = folder.file("out.txt");
    request.rowEnding = rowEnding;
    return request;
}

std::array<Slot, kJoinSlots> tenMaps() {
    std::array<Slot, kJoinSlots> slots;
    for (int k = 0; k < kJoinSlots; ++k)
        slots[static_cast<std::size_t>(k)] = file(map(k));
    return slots;
}

// A map whose rows are ended by line breaks: read as one row of 510 characters.
const std::string kLineBreakMap = joined({5}, "\r\n");

std::string lineBreakInputOutput() {
    std::string text = kLineBreakMap.substr(0, 510) + row(6, 0) + "*";
    for (int r = 1; r < 10; ++r)
        text += row(6, r) + "*";
    return text;
}

// 255 characters: five rows, then 255 times 0x1A in row 6.
std::string shortInputOutput() {
    std::string text;
    for (int r = 0; r < 5; ++r)
        text += row(7, r) + "*";
    return text + std::string(255, kEndOfText) + "*****";
}

// A 0x1A at offset 60 (row 2, column 10): row 2 keeps 9 tiles and takes 450 times 0x1A.
std::string mapWithEndOfText() {
    std::string text = map(8);
    text[60] = kEndOfText;
    return text;
}
std::string endOfTextOutput() {
    return row(8, 0) + "*" + row(8, 1).substr(0, 9) + std::string(450, kEndOfText) + "*********";
}

// The tenth "*" comes at character 20; what follows must reach no row of any slot.
std::string extraStars() {
    std::string text = "1*2*3*4*5*6*7*8*9*A*";
    while (text.size() < 510)
        text += "B*";
    return text;
}
std::string extraStarsOutput() {
    std::string text;
    for (int r = 0; r < 10; ++r) {
        text += tileCharacter(r + 1);
        text += row(9, r) + "*";
    }
    return text;
}

class MapJoining : public testing::TestWithParam<JoinCase> {};

} // namespace

TEST_P(MapJoining, WritesTheRowsOfEveryUsableSlotSideBySide) {
    const JoinCase& c = GetParam();
    TempFolder folder;
    const JoinRequest request = requestFor(folder, c.slots, c.rowEnding);
    std::vector<int> rejected, incomplete;
    EXPECT_EQ(joinMaps(
                  request, [&](int slot) { rejected.push_back(slot); },
                  [&](int slot) { incomplete.push_back(slot); }),
              JoinOutcome::Written);
    EXPECT_EQ(rejected, c.rejected);
    EXPECT_EQ(incomplete, c.incomplete);
    EXPECT_EQ(readBytes(request.output), c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapJoining,
    testing::Values(
        JoinCase{
            "OneMapGivesItsBytes", {{{}, {}, {}, {}, file(map(0))}}, RowEnding::Star, map(0), {}},
        JoinCase{"OneMapWithLineBreaks",
                 {{file(map(0))}},
                 RowEnding::LineBreak,
                 joined({0}, "\r\n"),
                 {}},
        JoinCase{"SlotsOneAndThree",
                 {{file(map(1)), {}, file(map(2))}},
                 RowEnding::Star,
                 joined({1, 2}, "*"),
                 {}},
        JoinCase{
            "TenMaps", tenMaps(), RowEnding::Star, joined({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "*"), {}},
        JoinCase{"MissingAndFolderAreSkipped",
                 {{file(map(3)), kMissing, file(map(4)), kFolder}},
                 RowEnding::Star,
                 joined({3, 4}, "*"),
                 {2, 4}},
        JoinCase{"LineBreaksInsteadOfStarsFillRowOne",
                 {{file(kLineBreakMap), file(map(6))}},
                 RowEnding::Star,
                 lineBreakInputOutput(),
                 {},
                 {1}},
        JoinCase{"ShortInputEndsInEndOfText",
                 {{file(map(7).substr(0, 255))}},
                 RowEnding::Star,
                 shortInputOutput(),
                 {},
                 {1}},
        JoinCase{"EmptyInput",
                 {{file("")}},
                 RowEnding::Star,
                 std::string(510, kEndOfText) + "**********",
                 {},
                 {1}},
        JoinCase{"EndOfTextInside",
                 {{file(mapWithEndOfText())}},
                 RowEnding::Star,
                 endOfTextOutput(),
                 {},
                 {1}},
        JoinCase{"CharactersAfterTheTenthStarAreDropped",
                 {{file(extraStars()), file(map(9))}},
                 RowEnding::Star,
                 extraStarsOutput(),
                 {},
                 {1}},
        JoinCase{"AMapFollowedByALineBreakIsComplete",
                 {{file(map(2) + "\r\n"), file(map(3))}},
                 RowEnding::Star,
                 joined({2, 3}, "*"),
                 {}},
        JoinCase{"NoUsableInput", {{kMissing}}, RowEnding::Star, "**********", {1}},
        JoinCase{"NoUsableInputWithLineBreaks", {}, RowEnding::LineBreak, joined({}, "\r\n"), {}}),
    [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

TEST(MapJoin, OutputMayBeOneOfTheInputs) {
    TempFolder folder;
    JoinRequest request = requestFor(folder, {{file(map(1)), file(map(2))}}, RowEnding::Star);
    request.output = request.inputs[0];
    EXPECT_EQ(joinMaps(request, [](int) {}), JoinOutcome::Written);
    EXPECT_EQ(readBytes(request.inputs[0]), joined({1, 2}, "*"));
}

TEST(MapJoin, EachBadSlotIsReportedBeforeLaterSlotsAreRead) {
    TempFolder folder;
    JoinRequest request = requestFor(folder, {{kMissing, file(map(1))}}, RowEnding::Star);
    // The report of slot 1 rewrites slot 2's file: the join must read the new content.
    joinMaps(request, [&](int) { folder.write("in2.txt", map(3)); });
    EXPECT_EQ(readBytes(request.output), map(3));
}

TEST(MapJoin, EmptyOutputPathWritesNothingAfterTheBadSlotMessages) {
    TempFolder folder;
    JoinRequest request =
        requestFor(folder, {{{}, kMissing, file(map(1)), {}, kFolder}}, RowEnding::Star);
    request.output.clear();
    std::vector<int> rejected;
    EXPECT_EQ(joinMaps(request, [&](int slot) { rejected.push_back(slot); }),
              JoinOutcome::NoOutputPath);
    EXPECT_EQ(rejected, (std::vector<int>{2, 5}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2); // in3.txt, in5.txt
}

TEST(MapJoin, AnOutputInAMissingFolderIsAnInputOutputError) {
    TempFolder folder;
    JoinRequest request = requestFor(folder, {{file(map(1))}}, RowEnding::Star);
    request.output = folder.file("no/out.txt");
    try {
        joinMaps(request, [](int) {});
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Path not found");
    }
    EXPECT_FALSE(fs::exists(folder.file("no")));
}

namespace {

// Runs `body` in a child process, as `nobody` when asked and running as root (root ignores
// permission bits); returns the child's exit status.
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

// The text of the InOutError the join ends with, or "" when it ends without one.
std::string joinError(const JoinRequest& request, std::vector<int>& rejected) {
    return errorText<InOutError>(
        [&] { joinMaps(request, [&](int slot) { rejected.push_back(slot); }); });
}

} // namespace

TEST(MapJoin, AFailedWriteLeavesTheEarlierOutputIntact) {
    TempFolder folder;
    const JoinRequest request =
        requestFor(folder, {{file(map(1)), file(map(2)), file(map(3))}}, RowEnding::Star);
    folder.write("out.txt", "earlier");
    const int status = inChild(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000}; // each input fits, the 1530-byte output does not
            setrlimit(RLIMIT_FSIZE, &limit);
            std::vector<int> rejected;
            return joinError(request, rejected) == "Disk full" ? 0 : 1;
        },
        false);
    EXPECT_EQ(status, 0) << "the write did not fail with Disk full";
    EXPECT_EQ(readBytes(request.output), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 4);
}

TEST(MapJoin, AnUnreadableInputEndsTheJoinBeforeLaterSlots) {
    TempFolder folder;
    const JoinRequest request =
        requestFor(folder, {{file(map(1)), file(map(2)), kMissing}}, RowEnding::Star);
    folder.write("out.txt", "earlier");
    fs::permissions(folder.path(), fs::perms(0777));
    fs::permissions(request.inputs[1], fs::perms::none);
    const int status = inChild(
        [&] {
            std::vector<int> rejected;
            const bool denied = joinError(request, rejected) == "File access denied";
            return denied && rejected.empty() ? 0 : 1;
        },
        true);
    EXPECT_EQ(status, 0) << "slot 2 did not end the join with File access denied";
    EXPECT_EQ(readBytes(request.output), "earlier");
}

TEST(MapJoin, MessagesNameTheSlotWithTwoDigits) {
    EXPECT_EQ(rejectedSlotMessage(2), "Arquivo 02: Nome de arquivo ou diretório inválido...");
    EXPECT_EQ(rejectedSlotMessage(10), "Arquivo 10: Nome de arquivo ou diretório inválido...");
    EXPECT_EQ(noOutputPathMessage(), "Verifique o nome do arquivo a ser gravado...");
    EXPECT_EQ(joinWrittenMessage("/m/a.txt"), "O arquivo: /m/a.txt\rfoi gravado...");
}
