// The recent files list: push, store and load as sequences of opened paths against the five
// slots and the keys of section "RECENTES".

#include "kvo/RecentFiles.h"
#include "kvo/Errors.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

using kvo::RecentFiles;
using Slots = std::array<std::string, RecentFiles::kSlots>;

// Settings in memory that count the writes and may refuse one key.
class MemorySettings : public kvo::SettingsStore {
public:
    std::map<std::string, std::string> recent; // key -> value in "RECENTES"
    int writes = 0;
    std::optional<std::string> refusedKey;

    std::string read(std::string_view section, std::string_view key) const override {
        if (section != RecentFiles::kSection) return {};
        const auto found = recent.find(std::string(key));
        return found == recent.end() ? std::string() : found->second;
    }
    void write(std::string_view section, std::string_view key, std::string_view value) override {
        EXPECT_EQ(section, RecentFiles::kSection);
        if (refusedKey == key) throw kvo::SettingsError("Unable to write to config");
        ++writes;
        recent[std::string(key)] = std::string(value);
    }
};

// What opening or saving under a new name does with the list: push, and when it changed,
// store and read it back.
void open(RecentFiles& list, MemorySettings& settings, const std::string& path) {
    if (!list.push(path)) return;
    list.store(settings);
    list.load(settings);
}

std::map<std::string, std::string> keysOf(const Slots& slots) {
    std::map<std::string, std::string> keys;
    for (std::size_t i = 0; i < slots.size(); ++i)
        keys[std::to_string(i)] = slots[i];
    return keys;
}

struct SequenceCase {
    const char* name;
    std::vector<std::string> opened;
    Slots expected;
    int writes; // five for every store
};

// ctest lists a case by its name.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class RecentFilesSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(RecentFilesSequence, LeavesTheSlotsAndTheKeys) {
    const SequenceCase& c = GetParam();
    RecentFiles list;
    MemorySettings settings;
    list.load(settings);
    for (const std::string& path : c.opened)
        open(list, settings, path);
    EXPECT_EQ(list.entries(), c.expected);
    EXPECT_EQ(settings.writes, c.writes);
    if (c.writes > 0) {
        EXPECT_EQ(settings.recent, keysOf(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesSequence,
    testing::Values(
        SequenceCase{"NothingOpened", {}, {"", "", "", "", ""}, 0},
        SequenceCase{"ThreeFilesNewestFirst",
                     {"/m/A", "/m/B", "/m/C"},
                     {"/m/C", "/m/B", "/m/A", "", ""},
                     15},
        SequenceCase{"TheNewestAgainWritesNothing", {"/m/A", "/m/A"}, {"/m/A", "", "", "", ""}, 5},
        SequenceCase{"AnOlderCopyBecomesAHole",
                     {"A", "B", "C", "D", "E", "C"},
                     {"C", "E", "D", "", "B"},
                     30},
        SequenceCase{"TheHoleDoesNotSaveTheOldest",
                     {"A", "B", "C", "D", "E", "C", "X"},
                     {"X", "C", "E", "D", ""},
                     35},
        SequenceCase{"TheOldestToTheFront", {"A", "B", "C", "A"}, {"A", "C", "B", "", ""}, 20},
        SequenceCase{"PathsWithALineBreakAreLeftOut",
                     {"/m/A", "/m/a\nb.txt", "/m/B", "/m/c\rd.txt", "/m/e\r\n"},
                     {"/m/B", "/m/A", "", "", ""},
                     10},
        SequenceCase{"LetterCaseMakesTwoEntries",
                     {"/m/mapa.txt", "/m/MAPA.txt"},
                     {"/m/MAPA.txt", "/m/mapa.txt", "", "", ""},
                     10},
        SequenceCase{"BytesThatAreNoUtf8AreKept",
                     {"/m/n\xe9o.txt", "/m/n\xc3\xa9o.txt"},
                     {"/m/n\xc3\xa9o.txt", "/m/n\xe9o.txt", "", "", ""},
                     10}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(RecentFiles, LoadTakesEveryKeyAsItIsAndAMissingKeyAsEmpty) {
    MemorySettings settings;
    settings.recent = {{"0", "/m/a"}, {"2", "/m/a"}, {"4", "/m/e"}};
    RecentFiles list;
    list.load(settings);
    EXPECT_EQ(list.entries(), (Slots{"/m/a", "", "/m/a", "", "/m/e"}));
}

TEST(RecentFiles, AStoreOfALoadedListWithDuplicatesEmptiesTheOlderCopies) {
    MemorySettings settings;
    settings.recent = {{"0", "a"}, {"1", "b"}, {"2", "a"}, {"3", "b"}, {"4", "c"}};
    RecentFiles list;
    list.load(settings);
    list.store(settings);
    EXPECT_EQ(list.entries(), (Slots{"a", "b", "", "", "c"}));
    EXPECT_EQ(settings.recent, keysOf(list.entries()));
}

TEST(RecentFiles, ARefusedWriteStopsTheStoreAtThatKey) {
    MemorySettings settings;
    RecentFiles list;
    for (const char* path : {"A", "B", "C"})
        open(list, settings, path);
    settings.refusedKey = "1";
    EXPECT_THROW(open(list, settings, "D"), kvo::SettingsError);
    EXPECT_EQ(list.entries(), (Slots{"D", "C", "B", "A", ""}));    // moved, not read back
    EXPECT_EQ(settings.recent, (keysOf({"D", "B", "A", "", ""}))); // key 0 only is new
}

} // namespace
