// Files far larger than any the editor writes: each is read in bounded time and memory, and
// either works or gives its format's message.

#include "ErrorText.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"
#include "kvo/SettingsFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace kvo;

constexpr off_t kOneGigabyte = off_t{1} << 30;

std::string mapLayout(char tile) {
    std::string text;
    for (int row = 0; row < 10; ++row)
        text += std::string(50, tile) + '*';
    return text;
}

// `head` followed by zero bytes up to `size`, the zeros taking no room on the disk.
std::string sparseFile(const TempFolder& folder, const std::string& name, const std::string& head,
                       off_t size) {
    const std::string path = folder.write(name, head);
    EXPECT_EQ(truncate(path.c_str(), size), 0);
    return path;
}

TEST(ReadLimits, AMapFileOfAGigabyteIsReadNoFurtherThanItsTiles) {
    TempFolder folder;
    // The reader stops after the 550th tile character...
    const std::string path =
        sparseFile(folder, "big.txt", mapLayout('7') + std::string(50, '7'), kOneGigabyte);
    MapGrid grid;
    readMapFile(grid, path);
    EXPECT_EQ(mapFileText(grid), mapLayout('7'));
    // ... or at the first byte that is none.
    const std::string zeros = sparseFile(folder, "zeros.txt", "", kOneGigabyte);
    try {
        readMapFile(grid, zeros);
        ADD_FAILURE() << "a file of zero bytes was read as a map";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.offending(), '\0');
    }

    JoinRequest request;
    request.inputs[0] = path;
    request.output = folder.file("joined.txt");
    EXPECT_EQ(joinMaps(request, [](int) {}), JoinOutcome::Written);
    EXPECT_EQ(readBytes(request.output), mapLayout('7'));
}

// Row ends fill no cell, so a file of them is read up to a bound of bytes far above any map.
TEST(ReadLimits, AMapFileOfRowEndsIsReadNoFurtherThanTheReadLimit) {
    TempFolder folder;
    MapGrid grid;
    const std::string stars = folder.write("stars.txt", std::string(kMapReadLimit, '*') + "1");
    EXPECT_EQ(errorText<MapLengthError>([&] { readMapFile(grid, stars); }),
              "Reading stopped after 64 KiB, far more than a map file holds (510 bytes)");
    EXPECT_EQ(mapFileText(grid), mapFileText(MapGrid()));
    // Within the bound the stars are skipped as ever.
    const std::string map = mapLayout('4');
    const std::string within = std::string(kMapReadLimit - map.size(), '*') + map;
    readMapFile(grid, folder.write("within.txt", within));
    EXPECT_EQ(mapFileText(grid), map);
}

TEST(ReadLimits, AJoinedMapFileOfAGigabyteStopsAtItsFirstFault) {
    TempFolder folder;
    const std::string joined = sparseFile(folder, "joined.txt", mapLayout('3'), kOneGigabyte);
    EXPECT_FALSE(recogniseJoinedMapFile(joined));
    EXPECT_EQ(errorText<JoinedMapError>([&] { joinedMapOfText(readBytes(joined).substr(0, 600)); }),
              "row 11, column 1: a joined map ends after its tenth row");
    // Ten megabytes of tiles without a row end: refused where the row outgrows every joined map.
    const std::string endless = folder.write("endless.txt", std::string(10 << 20, '1'));
    EXPECT_FALSE(recogniseJoinedMapFile(endless));
    EXPECT_EQ(errorText<JoinedMapError>([&] { joinedMapOfText(std::string(10 << 20, '1')); }),
              "row 1, column 501: the row goes on past 500 tiles; a joined map's rows hold 50, "
              "100, ... 500 tiles");
}

struct HugeSettings {
    const char* name;
    std::string (*make)(const TempFolder& folder); // the settings file's path
};

void PrintTo(const HugeSettings& c, std::ostream* out) { *out << c.name; }

class HugeSettingsFile : public testing::TestWithParam<HugeSettings> {};

// A settings file past 1 MiB reads as an unreadable one (the empty text) and is not
// rewritten: the write fails with its message and the reason, and leaves the file as it was.
TEST_P(HugeSettingsFile, ReadsAsEmptyAndRefusesWrites) {
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    const auto sizeBefore = std::filesystem::file_size(path);
    SettingsFile settings(path);
    EXPECT_EQ(settings.read("RECENTES", "0"), "");
    try {
        settings.write("RECENTES", "0", "/m.txt");
        FAIL() << "the write went through";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + path +
                                    ": the file is larger than 1 MiB, far more than settings "
                                    "need, and was left as it is");
    }
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeSettingsFile,
                         testing::Values(HugeSettings{"AMillionLines",
                                                      [](const TempFolder& folder) {
                                                          std::string text =
                                                              "[RECENTES]\r\n0=/first.txt\r\n";
                                                          for (int i = 0; i < 1000000; ++i)
                                                              text += "k=v\r\n";
                                                          return folder.write("config", text);
                                                      }},
                                         HugeSettings{"OneLineOf100Megabytes",
                                                      [](const TempFolder& folder) {
                                                          return sparseFile(
                                                              folder, "config",
                                                              "[RECENTES]\r\n0=", off_t{100} << 20);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLimits, ASettingsFileThatIsAnEndlessDeviceIsReadNoFurtherThanTheBound) {
    TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder.file("config"));
    SettingsFile settings(folder.file("config"));
    EXPECT_EQ(settings.read("RECENTES", "0"), "");
    EXPECT_EQ(errorText<SettingsError>([&] { settings.write("RECENTES", "0", "/m.txt"); }),
              "Unable to write to " + settings.path() +
                  ": it is a pipe or a device, not a regular file");
}

} // namespace
