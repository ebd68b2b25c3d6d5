// kvo-map reach run as a script runs it: its line for each level, the JSON objects, the joined
// level as one, the exit statuses.

#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A map of 10 rows of 50 tiles, all air but the floor on row 10; `paint` sets tiles on a row
// (both from 1) from a column on.
struct MapDrawing {
    std::vector<std::string> rows = std::vector<std::string>(10, std::string(50, '0'));
    MapDrawing() { rows[9] = std::string(50, '1'); }
    MapDrawing& paint(int row, int column, const std::string& tiles) {
        rows[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1),
                                                        tiles.size(), tiles);
        return *this;
    }
    std::string text() const {
        std::string text;
        for (const std::string& row : rows)
            text += row + "*";
        return text;
    }
};

// Ground from row 4 down: the player runs on row 3.
MapDrawing raisedGround() {
    MapDrawing map;
    for (int row = 4; row < 10; ++row)
        map.paint(row, 1, std::string(50, '1'));
    return map;
}

// Column 30 solid from row 5 down: a wall 5 high over the floor.
MapDrawing wall() {
    MapDrawing map;
    for (int row = 5; row < 10; ++row)
        map.paint(row, 30, "1");
    return map;
}

// Rows 1 to 8 solid from column 20 on: a tunnel one cell high.
MapDrawing tunnel() {
    MapDrawing map;
    for (int row = 1; row <= 8; ++row)
        map.paint(row, 20, std::string(31, '1'));
    return map;
}

std::string joinedOf(const MapDrawing& a, const MapDrawing& b) {
    std::string text;
    for (std::size_t row = 0; row < 10; ++row)
        text += a.rows[row] + b.rows[row] + "*";
    return text;
}

TEST(KvoMapReach, SaysOfEachLevelWhetherItCanBeFinishedAndWhatStopsIt) {
    TempFolder folder;
    const struct {
        const char* name;
        MapDrawing map;
        std::vector<std::string> options;
        int status;
        std::string line; // after "FILE: "
    } cases[] = {
        {"flat.txt", MapDrawing(), {}, 0, "finishable in 10 moves; no bonuses; no dead ends"},
        // On raised ground: a bonus sealed in it, two passed mid-jump, and a pit too deep to
        // climb out of; its floor and the step in it touch only by a corner: two dead ends.
        {"bonuses.txt",
         raisedGround()
             .paint(7, 30, "G")
             .paint(1, 30, "G")
             .paint(2, 40, "G")
             .paint(4, 13, "0000")
             .paint(5, 13, "0000")
             .paint(6, 13, "0000")
             .paint(7, 13, "0000")
             .paint(8, 13, "0000")
             .paint(9, 13, "0001"),
         {},
         1,
         "finishable in 11 moves; 2 of 3 bonuses reachable; unreachable: row 7, column 30 "
         "(cell 330); 2 dead ends (row 9, columns 13-15; row 8, column 16)"},
        {"lava.txt",
         MapDrawing().paint(10, 30, "DDDDDDD"),
         {},
         1,
         "not finishable: the run ends at column 29 (lava at row 10, columns 30-36)"},
        {"spikes.txt",
         MapDrawing().paint(10, 30, "FFFFFF"),
         {},
         1,
         "not finishable: the run ends at column 29 (spikes at row 10, columns 30-35)"},
        {"gap.txt",
         MapDrawing().paint(10, 30, "00000"),
         {},
         1,
         "not finishable: the run ends at column 29 (a gap of 5 columns at columns 30-34)"},
        {"gap-cleared.txt",
         MapDrawing().paint(10, 30, "00000"),
         {"--jump-length", "5"},
         0,
         "finishable in 9 moves; no bonuses; no dead ends"},
        {"end.txt",
         MapDrawing().paint(10, 45, "000000"),
         {},
         1,
         "not finishable: the run ends at column 44 (the bottom below columns 45-50)"},
        {"wall.txt",
         wall(),
         {},
         1,
         "not finishable: the run ends at column 29 (a wall 5 high at column 30, rows 5-9)"},
        {"wall-climbed.txt",
         wall(),
         {"--jump-height", "5"},
         0,
         "finishable in 10 moves; no bonuses; no dead ends"},
        {"tunnel.txt",
         tunnel(),
         {"--player-height", "2"},
         1,
         "not finishable: the run ends at column 19 (a ceiling too low at row 8, column 20)"},
        {"tunnel-small.txt", tunnel(), {}, 0, "finishable in 10 moves; no bonuses; no dead ends"},
        {"no-stand.txt",
         MapDrawing().paint(10, 1, "BBBB"),
         {"--start", "3"},
         1,
         "not finishable: no stand to start on in column 3"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, c.map.text());
        std::vector<std::string> args{"reach"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(path);
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.out, path + ": " + c.line + "\n") << c.name;
        EXPECT_EQ(o.err, "") << c.name;
    }
}

// Each map finishes alone; side by side, the gap at the start of the second one stops the run.
TEST(KvoMapReach, ChecksAJoinedMapAsOneLevelNamingTheMapOfEachCell) {
    TempFolder folder;
    const MapDrawing first = MapDrawing().paint(6, 21, "G");
    const MapDrawing second = MapDrawing().paint(10, 1, "00000").paint(4, 8, "1G1");
    const std::string joined = folder.write("joined.txt", joinedOf(first, second));
    const RunOutcome o = runTool({"reach", joined});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, joined + ": not finishable: the run ends at map 1, column 50 (a gap of 5 "
                              "columns at map 2, columns 1-5)\n");
    const RunOutcome longer = runTool({"reach", "--jump-length", "5", joined});
    EXPECT_EQ(longer.out, joined +
                              ": finishable in 18 moves; 1 of 2 bonuses reachable; "
                              "unreachable: map 2, row 4, column 9 (cell 159); no dead ends\n");
    // --joined takes a single map for a joined map of one: its cells are named alike.
    const std::string single = folder.write("single.txt", MapDrawing().paint(3, 21, "G").text());
    EXPECT_EQ(runTool({"reach", "--joined", single}).out,
              single + ": finishable in 10 moves; 0 of 1 bonus reachable; unreachable: row 3, "
                       "column 21 (cell 121); no dead ends\n");
}

TEST(KvoMapReach, ExitsWithTwoForAnUnreadableFileOrANumberOutOfRange) {
    TempFolder folder;
    const std::string good = folder.write("good.txt", MapDrawing().text());
    const std::string stuck =
        folder.write("stuck.txt", MapDrawing().paint(10, 30, "DDDDDD").text());
    const std::string none = folder.file("none.txt");
    EXPECT_EQ(runTool({"reach", good, good}).status, 0);
    const RunOutcome mixed = runTool({"reach", good, none, stuck});
    EXPECT_EQ(mixed.status, 2);
    EXPECT_EQ(mixed.err, none + ": File not found\n");
    EXPECT_EQ(mixed.out.substr(0, good.size() + 2), good + ": ");
    EXPECT_NE(mixed.out.find(stuck + ": not finishable"), std::string::npos);
    EXPECT_EQ(runTool({"reach", good, stuck}).status, 1);

    const struct {
        std::vector<std::string> args;
        std::string err;
    } refusals[] = {
        {{"--jump-height", "10"},
         "kvo-map reach: --jump-height takes a whole number from 0 to 9\n"},
        {{"--jump-length", "-1"},
         "kvo-map reach: --jump-length takes a whole number from 0 to 49\n"},
        {{"--player-height", "0"},
         "kvo-map reach: --player-height takes a whole number from 1 to 9\n"},
        {{"--player-height", "2x"},
         "kvo-map reach: --player-height takes a whole number from 1 to 9\n"},
        {{"--start", "0"},
         "kvo-map reach: --start takes a whole number from 1 to the level's "
         "width\n"},
    };
    for (const auto& r : refusals) {
        std::vector<std::string> args{"reach"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        args.push_back(good);
        const RunOutcome o = runTool(args);
        EXPECT_EQ(o.status, 2) << r.err;
        EXPECT_EQ(o.err, r.err);
        EXPECT_EQ(o.out, "");
    }
    const RunOutcome beyond = runTool({"reach", "--start", "51", good});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err, good + ": --start 51 lies beyond the level's 50 columns\n");
    EXPECT_EQ(runTool({"reach", "--start", "50", good}).out,
              good + ": finishable in 0 moves; no bonuses; no dead ends\n");
}

QJsonObject parsed(const std::string& line) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

TEST(KvoMapReach, JsonGivesAnObjectPerFileWithThePathAsCells) {
    TempFolder folder;
    const std::string good = folder.write("good.txt", MapDrawing().paint(3, 21, "G").text());
    const std::string stuck =
        folder.write("stuck.txt", MapDrawing().paint(10, 30, "DDDDDD").text());
    const std::string none = folder.file("none\n.txt");
    const RunOutcome o = runTool({"reach", "--json", good, stuck, none});
    EXPECT_EQ(o.status, 2);
    std::vector<QJsonObject> objects;
    for (std::size_t at = 0, end; (end = o.out.find('\n', at)) != std::string::npos; at = end + 1)
        objects.push_back(parsed(o.out.substr(at, end - at)));
    ASSERT_EQ(objects.size(), 3u) << o.out;

    const QJsonObject& finished = objects[0];
    EXPECT_EQ(finished["file"].toString().toStdString(), good);
    EXPECT_TRUE(finished["finishable"].toBool());
    const QJsonArray path = finished["path"].toArray();
    EXPECT_EQ(path.first().toObject(), finished["start"].toObject());
    EXPECT_EQ(path.last().toObject()["column"].toInt(), 50);
    for (const QJsonValue& cell : path) // the floor is row 10: every cell is above it
        EXPECT_LE(cell.toObject()["row"].toInt(), 9);
    EXPECT_EQ(finished["moves"].toInt(), 10);
    EXPECT_EQ(finished["unreachable"].toArray().size(), 1);
    EXPECT_EQ(finished["unreachable"][0].toObject()["cell"].toInt(), 121);
    EXPECT_TRUE(finished["runEnd"].isNull());

    const QJsonObject runEnd = objects[1]["runEnd"].toObject();
    EXPECT_FALSE(objects[1]["finishable"].toBool());
    EXPECT_TRUE(objects[1]["moves"].isNull());
    EXPECT_EQ(runEnd["cause"].toString(), "lava");
    EXPECT_EQ(runEnd["column"].toObject()["column"].toInt(), 29);
    EXPECT_EQ(runEnd["from"].toObject()["cell"].toInt(), 480);
    EXPECT_EQ(runEnd["to"].toObject()["cell"].toInt(), 485);
    EXPECT_EQ(runEnd["text"].toString(),
              "the run ends at column 29 (lava at row 10, columns 30-35)");
    EXPECT_EQ(objects[1]["deadEnds"][0].toObject()["text"].toString(), "row 9, columns 1-29");

    EXPECT_EQ(objects[2]["file"].toString().toStdString(), folder.file("none\\n.txt"));
    EXPECT_EQ(objects[2]["error"].toString().toStdString(),
              folder.file("none\\n.txt") + ": File not found");
}

} // namespace
