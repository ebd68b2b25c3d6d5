// kvo-map export-tmx, export-world and import-tmx checked against the real Tiled: what Tiled
// reads from an exported map and its tileset's terrain sets, re-saves and draws, and the TMX
// forms Tiled writes. Without Tiled installed (./run installs it) the oracle tests are skipped.

#include "EdgeShapes.h"
#include "JoinedMaps.h"
#include "ToolRun.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <map>

namespace {

constexpr char kTiles[] = "0123456789ABCDEFG";
constexpr QRgb kSky = qRgb(166, 202, 240);

enum class TileZero { Empty, Named };

// Tiled's CSV export of maps whose tiles are named by their tile characters, a line a row: as
// export-tmx writes them tile 0 is an empty cell (-1), in a map of gid 1 it is named "0".
std::string tiledCsvOf(const std::vector<std::string>& maps, TileZero zero = TileZero::Empty) {
    std::string csv;
    for (int row = 0; row < 10; ++row) {
        for (std::size_t k = 0; k < maps.size(); ++k)
            for (int column = 0; column < 50; ++column) {
                if (k + column > 0) csv += ',';
                const char tile = maps[k][static_cast<std::size_t>(51 * row + column)];
                csv += tile == '0' && zero == TileZero::Empty ? std::string("-1")
                                                              : std::string(1, tile);
            }
        csv += '\n';
    }
    return csv;
}

bool tiledInstalled() {
    return !std::string(KVO_TILED).empty() && !std::string(KVO_TMXRASTERIZER).empty();
}

class TiledInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tiledInstalled())
            GTEST_SKIP() << "Tiled is not installed (Debian package tiled; ./run installs it)";
    }

    RunOutcome tiled(const std::string& program, const std::vector<std::string>& args) const {
        return runTiled(program, args, folder);
    }
    // Tiled's CSV export of the TMX map `tmx`.
    std::string tiledCsv(const std::string& tmx) const {
        const std::string csv = folder.file("tiled.csv");
        std::filesystem::remove(csv);
        const RunOutcome o = tiled(KVO_TILED, {"--export-map", "csv", tmx, csv});
        EXPECT_EQ(o.status, 0) << o.err;
        return readBytes(csv);
    }
    void exportTmx(const std::vector<std::string>& args) const {
        std::vector<std::string> all{"export-tmx"};
        all.insert(all.end(), args.begin(), args.end());
        const RunOutcome o = runTool(all);
        ASSERT_EQ(o.status, 0) << o.err;
    }

    TempFolder folder;
};

TEST_F(TiledInterop, AnExportedMapOpensInTiledAndComesBackByteForByte) {
    for (const std::string& map :
         {seededMapText(0), seededMapText(9), std::string(seededMapText(3)).replace(0, 3, "GGG")}) {
        const std::string in = folder.write("level.txt", map), tmx = folder.file("level.tmx");
        exportTmx({in, tmx});
        EXPECT_TRUE(std::filesystem::exists(folder.file("level-tiles.tsx")));
        EXPECT_EQ(tiledCsv(tmx), tiledCsvOf({map}));

        const std::string resaved = folder.file("resaved.tmx");
        const RunOutcome o = tiled(KVO_TILED, {"--export-map", "tmx", tmx, resaved});
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string back = folder.file("back.txt");
        const RunOutcome imported = runTool({"import-tmx", resaved, back});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(readBytes(back), map);
        // Tiled keeps the sky blue behind the map.
        EXPECT_NE(readBytes(resaved).find(" backgroundcolor=\"#a6caf0\" "), std::string::npos);
    }
}

TEST_F(TiledInterop, TheMapOnStandardOutputNamesItsTilesetByTheMap) {
    const std::string map = seededMapText(4);
    folder.write("level.txt", map);
    const RunOutcome again =
        runProgram("/bin/sh", {"-c", "cd \"$1\" && \"$0\" export-tmx level.txt - > out.tmx",
                               KVO_MAP_TOOL, folder.path().string()});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(std::filesystem::exists(folder.file("level-tiles.tsx")));
    EXPECT_EQ(tiledCsv(folder.file("out.tmx")), tiledCsvOf({map}));
}

// `picture` laid over the sky blue, as the map view lays the cells.
QImage overSky(const QImage& picture) {
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(kSky);
    QPainter(&laid).drawImage(0, 0, picture);
    return laid;
}

TEST_F(TiledInterop, TiledDrawsTheMapAsRenderDoesWithoutTheGrid) {
    // A user picture on a white key shows that each tile keeps its own transparency.
    QImage user(40, 40, QImage::Format_RGB32);
    user.fill(Qt::white);
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 36; ++x)
            user.setPixel(x, y, qRgb(200, 30, 30));
    ASSERT_TRUE(user.save(QString::fromStdString(folder.file("user.bmp")), "BMP"));
    const std::string settings =
        folder.write("config", "[FIGURAS]\r\n3=" + folder.file("user.bmp") + "\r\n");
    const std::string map = folder.write("level.txt", seededMapText(5));
    for (const bool withSettings : {false, true}) {
        SCOPED_TRACE(withSettings);
        std::vector<std::string> extra;
        if (withSettings) extra = {"--settings", settings};
        std::vector<std::string> exportArgs{map, folder.file("level.tmx")};
        exportArgs.insert(exportArgs.end(), extra.begin(), extra.end());
        exportTmx(exportArgs);
        const RunOutcome drawn =
            tiled(KVO_TMXRASTERIZER,
                  {"--no-smoothing", folder.file("level.tmx"), folder.file("tiled.png")});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        std::vector<std::string> renderArgs{"render", "--no-grid", map, folder.file("render.png")};
        renderArgs.insert(renderArgs.end(), extra.begin(), extra.end());
        const RunOutcome rendered = runTool(renderArgs);
        ASSERT_EQ(rendered.status, 0) << rendered.err;
        const QImage fromTiled = overSky(QImage(QString::fromStdString(folder.file("tiled.png"))));
        const QImage fromRender = QImage(QString::fromStdString(folder.file("render.png")))
                                      .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(fromTiled.size(), QSize(1600, 320));
        EXPECT_TRUE(fromTiled == fromRender);
        if (withSettings) {
            EXPECT_EQ(fromRender.pixel(32 * 15 + 1, 1),
                      kSky); // tile 3 in cell 16: its white is clear
        }
    }
}

// The terrain sets of a TSX text: "NAME TYPE" to the Wang id of each of its tiles.
using TerrainSets = std::map<std::string, std::map<int, std::string>>;

TerrainSets terrainSetsOf(const std::string& tsx) {
    QXmlStreamReader xml(QByteArray::fromStdString(tsx));
    TerrainSets sets;
    std::string set;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attribute = [&](const char* name) {
            return xml.attributes().value(QLatin1String(name)).toString().toStdString();
        };
        if (xml.name() == QLatin1String("wangset"))
            sets[set = attribute("name") + " " + attribute("type")];
        if (xml.name() == QLatin1String("wangtile"))
            sets[set][std::stoi(attribute("tileid"))] = attribute("wangid");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sets;
}

std::string wangSetsElement(const std::string& tsx) {
    const std::size_t begin = tsx.find("<wangsets>"), end = tsx.find("</wangsets>");
    return begin < end && end != std::string::npos ? tsx.substr(begin, end - begin) : "";
}

TEST_F(TiledInterop, TheTilesetsTerrainSetsGiveTheEdgePiecesAndTiledKeepsThem) {
    exportTmx({folder.write("level.txt", seededMapText(0)), folder.file("level.tmx")});
    const std::string exported = readBytes(folder.file("level-tiles.tsx"));
    const RunOutcome o =
        tiled(KVO_TILED, {"--export-tileset", "tsx", folder.file("level-tiles.tsx"),
                          folder.file("resaved.tsx")});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string resaved = readBytes(folder.file("resaved.tsx"));
    ASSERT_NE(wangSetsElement(exported), "");
    EXPECT_EQ(wangSetsElement(resaved), wangSetsElement(exported));

    // In the block's corner set a piece's corners are block where they lie inside a platform
    // as the edge rules piece it, away from its outline.
    const std::vector<std::string>& platform = kEdgeShapes[0].pieces;
    const int height = static_cast<int>(platform.size()),
              width = static_cast<int>(platform[0].size());
    const auto inside = [&](int row, int column) {
        return row > 0 && row < height && column > 0 && column < width ? '1' : '0';
    };
    TerrainSets expected;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            expected["Bloco corner"][platform[r][c] - '0'] =
                std::string("0,") + inside(r, c + 1) + ",0," + inside(r + 1, c + 1) + ",0," +
                inside(r + 1, c) + ",0," + inside(r, c);
    // Water and lava: the top piece under corners outside the liquid, the body elsewhere.
    expected["Água corner"] = {{11, "0,1,0,1,0,1,0,1"}, {12, "0,0,0,1,0,1,0,0"}};
    expected["Lava corner"] = {{13, "0,1,0,1,0,1,0,1"}, {14, "0,0,0,1,0,1,0,0"}};
    EXPECT_EQ(terrainSetsOf(resaved), expected);
}

TEST_F(TiledInterop, AJoinedMapAndAWorldOpenInTiled) {
    const std::vector<std::string> maps{seededMapText(1), seededMapText(6), seededMapText(11)};
    const std::string joined = joinedText(maps, "\r\n");
    exportTmx({"--joined", folder.write("joined.txt", joined), folder.file("joined.tmx")});
    EXPECT_EQ(tiledCsv(folder.file("joined.tmx")), tiledCsvOf(maps));
    // Re-saved by Tiled, the wide map comes back as the joined map, byte for byte.
    const std::string resaved = folder.file("resaved.tmx"), back = folder.file("back.txt");
    ASSERT_EQ(tiled(KVO_TILED, {"--export-map", "tmx", folder.file("joined.tmx"), resaved}).status,
              0);
    const RunOutcome imported = runTool({"import-tmx", "--line-breaks", resaved, back});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(readBytes(back), joined);

    const std::string world = folder.file("world.world");
    std::vector<std::string> args{"export-world", world};
    for (std::size_t k = 0; k < maps.size(); ++k)
        args.push_back(folder.write(std::to_string(k) + ".txt", maps[k]));
    const RunOutcome o = runTool(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject parsed =
        QJsonDocument::fromJson(QByteArray::fromStdString(readBytes(world))).object();
    EXPECT_EQ(parsed.value(QStringLiteral("type")).toString(), QStringLiteral("world"));
    const QJsonArray placed = parsed.value(QStringLiteral("maps")).toArray();
    ASSERT_EQ(placed.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const QJsonObject entry = placed[k].toObject();
        const std::string name = "world-0" + std::to_string(k + 1) + ".tmx";
        EXPECT_EQ(entry.value(QStringLiteral("fileName")).toString().toStdString(), name);
        EXPECT_EQ(entry.value(QStringLiteral("x")).toInt(), 1600 * k);
        EXPECT_EQ(entry.value(QStringLiteral("y")).toInt(), 0);
        EXPECT_EQ(tiledCsv(folder.file(name)), tiledCsvOf({maps[static_cast<std::size_t>(k)]}));
    }
}

// The layer data forms of TMX, each written from 500 global ids.
std::string littleEndian(const std::vector<std::uint32_t>& gids) {
    std::string bytes;
    for (const std::uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((gid >> shift) & 0xFF);
    return bytes;
}

std::string deflated(const std::string& bytes, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string base64(const std::string& bytes) {
    return "\n   " + QByteArray::fromStdString(bytes).toBase64().toStdString() + "\n  ";
}

struct DataForm {
    const char* name;
    std::function<std::string(const std::vector<std::uint32_t>&)> data; // the <data> element
};

const DataForm kForms[] = {
    {"csv",
     [](const std::vector<std::uint32_t>& gids) {
         std::string csv;
         for (std::size_t k = 0; k < gids.size(); ++k) {
             csv += k % 50 ? "," : k ? ",\n" : "\n";
             csv += std::to_string(gids[k]);
         }
         return "<data encoding=\"csv\">" + csv + "\n</data>";
     }},
    {"xml",
     [](const std::vector<std::uint32_t>& gids) {
         std::string xml = "<data>\n";
         for (const std::uint32_t gid : gids)
             xml += gid ? "   <tile gid=\"" + std::to_string(gid) + "\"/>\n" : "   <tile/>\n";
         return xml + "  </data>";
     }},
    {"base64",
     [](const std::vector<std::uint32_t>& gids) {
         return "<data encoding=\"base64\">" + base64(littleEndian(gids)) + "</data>";
     }},
    {"zlib",
     [](const std::vector<std::uint32_t>& gids) {
         return "<data encoding=\"base64\" compression=\"zlib\">" +
                base64(deflated(littleEndian(gids), 15)) + "</data>";
     }},
    {"gzip",
     [](const std::vector<std::uint32_t>& gids) {
         return "<data encoding=\"base64\" compression=\"gzip\">" +
                base64(deflated(littleEndian(gids), 31)) + "</data>";
     }},
};

std::string tmxWith(const std::string& data, const std::string& mapAttributes = {},
                    const std::string& more = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\"50\" "
           "height=\"10\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\"" +
           mapAttributes +
           ">\n"
           " <tileset firstgid=\"1\" source=\"tiles-tiles.tsx\"/>\n" +
           more + " <layer id=\"1\" name=\"Tile Layer 1\" width=\"50\" height=\"10\">\n  " + data +
           "\n </layer>\n</map>\n";
}

// Global ids of `map` as Tiled writes them, with 0 (no tile) in every 7th cell.
std::vector<std::uint32_t> globalIds(const std::string& map) {
    std::vector<std::uint32_t> gids;
    for (const char c : map)
        if (c != '*')
            gids.push_back(gids.size() % 7 == 3
                               ? 0
                               : static_cast<std::uint32_t>(std::string(kTiles).find(c) + 1));
    return gids;
}

// The map import-tmx reads from the global ids `globalIds(map)`: no tile reads as tile 0.
std::string importedFrom(const std::string& map) {
    std::string imported = map;
    const std::vector<std::uint32_t> gids = globalIds(map);
    for (std::size_t cell = 0, k = 0; k < imported.size(); ++k)
        if (imported[k] != '*' && gids[cell++] == 0) imported[k] = '0';
    return imported;
}

class TmxImport : public ::testing::Test {
protected:
    void SetUp() override {
        const RunOutcome o = runTool(
            {"export-tmx", folder.write("tiles.txt", seededMapText(0)), folder.file("tiles.tmx")});
        ASSERT_EQ(o.status, 0) << o.err;
    }
    TempFolder folder;
};

TEST_F(TmxImport, ReadsEveryLayerFormTiledWrites) {
    const std::string map = seededMapText(8), expected = importedFrom(map);
    const std::vector<std::uint32_t> gids = globalIds(map);
    for (const DataForm& form : kForms) {
        SCOPED_TRACE(form.name);
        const std::string tmx =
            folder.write(std::string(form.name) + ".tmx", tmxWith(form.data(gids)));
        const std::string out = folder.file(std::string(form.name) + ".txt");
        const RunOutcome o = runTool({"import-tmx", tmx, out});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(readBytes(out), expected);
        if (!tiledInstalled()) continue;
        // Tiled reads the same tiles from the file (no tile is -1 in its export).
        const std::string csv = folder.file("tiled.csv");
        ASSERT_EQ(runTiled(KVO_TILED, {"--export-map", "csv", tmx, csv}, folder).status, 0);
        std::string tiledView = tiledCsvOf({map}, TileZero::Named);
        for (std::size_t pos = 0, cell = 0; pos < tiledView.size(); ++pos) {
            if (tiledView[pos] == ',' || tiledView[pos] == '\n' || gids[cell++] != 0) continue;
            tiledView.replace(pos, 1, "-1");
            ++pos;
        }
        EXPECT_EQ(readBytes(csv), tiledView);
    }
}

// export-tmx and import-tmx take a joined map there and back byte for byte, whichever its row
// ends (a joined map of one only with --joined: else it is read as a map, and refused for its
// line breaks); without --line-breaks the rows end in '*'.
TEST_F(TmxImport, AMapOf50nColumnsComesBackAsAJoinedMap) {
    std::vector<std::string> maps;
    for (int k = 0; k < 10; ++k)
        maps.push_back(seededMapText(3 * k + 1));
    const std::string starred = joinedText({maps[0], maps[1], maps[2]}, "*");
    const std::string ten = joinedText(maps, "\r\n");
    const struct {
        const char* name;
        std::string joined;
        std::string exportOption, importOption;
    } cases[] = {
        {"three", starred, "", ""},
        {"ten-with-line-breaks", ten, "", "--line-breaks"},
        {"one-with-line-breaks", joinedText({maps[4]}, "\r\n"), "--joined", "--line-breaks"},
    };
    const auto run = [](const std::string& verb, const std::string& option, const std::string& in,
                        const std::string& out) {
        return option.empty() ? runTool({verb, in, out}) : runTool({verb, option, in, out});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string in = folder.write(std::string(c.name) + ".txt", c.joined);
        const std::string tmx = folder.file(std::string(c.name) + ".tmx");
        ASSERT_EQ(run("export-tmx", c.exportOption, in, tmx).status, 0);
        const RunOutcome o = run("import-tmx", c.importOption, tmx, folder.file("back.txt"));
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(readBytes(folder.file("back.txt")), c.joined);
    }
    ASSERT_EQ(runTool({"import-tmx", folder.file("ten-with-line-breaks.tmx"), folder.file("s.txt")})
                  .status,
              0);
    EXPECT_EQ(readBytes(folder.file("s.txt")), joinedText(maps, "*"));
}

TEST_F(TmxImport, RefusesWhatTheMapCannotHoldAndSaysWhy) {
    std::vector<std::uint32_t> gids = globalIds(seededMapText(2));
    const std::string csv = kForms[0].data(gids);
    std::vector<std::uint32_t> flipped = gids, tooHigh = gids;
    flipped[2 * 50 + 16] = 0x80000003u; // row 3, column 17
    tooHigh[499] = 18;
    folder.write("other.tsx",
                 "<?xml version=\"1.0\"?>\n<tileset name=\"x\" tilewidth=\"32\" tileheight=\"32\" "
                 "tilecount=\"17\" columns=\"17\"><image source=\"x.png\" width=\"544\" "
                 "height=\"32\"/></tileset>\n");
    std::string otherTileset = tmxWith(csv);
    otherTileset.replace(otherTileset.find("tiles-tiles.tsx"), 15, "other.tsx");
    std::string secondTileset =
        tmxWith(csv, "", " <tileset firstgid=\"18\" source=\"other.tsx\"/>\n");
    const std::string entity =
        "<!DOCTYPE map [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>\n";
    std::string withEntities = tmxWith(csv);
    withEntities.insert(withEntities.find("<map"), entity);
    const struct {
        const char* name;
        std::string content;
        const char* why;
    } cases[] = {
        {"wide", tmxWith(csv).replace(tmxWith(csv).find("width=\"50\""), 10, "width=\"60\""),
         "the map is 60 x 10 tiles; a map of the editor is 50 x 10, a joined map of n maps 50n x "
         "10 (n up to 10)"},
        {"eleven-maps",
         tmxWith(csv).replace(tmxWith(csv).find("width=\"50\""), 10, "width=\"550\""),
         "the map is 550 x 10 tiles"},
        {"beyond-int",
         tmxWith(csv).replace(tmxWith(csv).find("width=\"50\""), 10, "width=\"2147483648\""),
         "the map is 2147483648 x 10 tiles; a map of the editor is 50 x 10"},
        {"no-height", tmxWith(csv).replace(tmxWith(csv).find("height=\"10\""), 11, ""),
         "the map is 50 x no height tiles"},
        {"narrow-layer",
         tmxWith(csv).replace(tmxWith(csv).find("width=\"50\""), 10, "width=\"100\""),
         "the tile layer is not 100 x 10 tiles, as the map is"},
        {"infinite",
         tmxWith(csv).replace(tmxWith(csv).find("infinite=\"0\""), 12, "infinite=\"1\""),
         "the map is infinite"},
        {"iso", tmxWith(csv).replace(tmxWith(csv).find("orthogonal"), 10, "isometric"),
         "the map is isometric, not orthogonal"},
        {"layers",
         tmxWith(csv, "",
                 " <layer id=\"2\" name=\"b\" width=\"50\" height=\"10\">\n  " + csv +
                     "\n </layer>\n"),
         "the map has more than one tile layer"},
        {"other-tileset", otherTileset,
         "the tileset 'other.tsx' is not the editor's 17 tiles: tile 0 is not named '0'"},
        {"two-tilesets", secondTileset, "the map uses more than one tileset"},
        {"flipped", tmxWith(kForms[2].data(flipped)),
         "row 3, column 17 (cell 117): the tile is flipped or rotated"},
        {"too-high", tmxWith(kForms[1].data(tooHigh)),
         "row 10, column 50 (cell 500): global tile id 18 is none of the editor's 17 tiles"},
        {"zstd", tmxWith("<data encoding=\"base64\" compression=\"zstd\">KLUv/QBYAQAA</data>"),
         "zstd compression is not supported"},
        {"entities", withEntities, "the document type declares entities"},
        {"short", tmxWith(kForms[0].data(std::vector<std::uint32_t>(gids.begin(), gids.end() - 1))),
         "the tile layer holds 499 cells"},
        {"word", tmxWith(kForms[0].data(gids)).replace(tmxWith(csv).find(",\n") + 2, 0, "x"),
         "row 2, column 1 (cell 51): 'x"},
        {"damaged", tmxWith("<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>"),
         "the tile layer's zlib data is damaged"},
        {"malformed", tmxWith(csv).substr(0, 300), "line "},
        {"huge", tmxWith(csv) + "<!--" + std::string(1 << 20, ' ') + "-->",
         "the file is larger than 1024 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tmx = folder.write(std::string(c.name) + ".tmx", c.content);
        const std::string out = folder.file("out.txt");
        const RunOutcome o = runTool({"import-tmx", tmx, out});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err.rfind(tmx + ": ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.why), std::string::npos) << o.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// `text` with `depth` nested elements `name` put in before `before`, around `around` bytes.
std::string nesting(std::string text, const std::string& before, const std::string& name, int depth,
                    std::size_t around = 0) {
    std::string open, close;
    for (int k = 0; k < depth; ++k)
        open += "<" + name + ">", close += "</" + name + ">";
    const std::size_t at = text.find(before);
    text.insert(at + around, close);
    return text.insert(at, open);
}

// The reader walks nested elements without recursion wherever they stand, so that no file
// overflows the stack: group layers up to a bound, other elements as deep as 1 MiB nests them.
TEST_F(TmxImport, NestingIsBoundedWhereverItStands) {
    const std::string map = seededMapText(5);
    const std::string tmx = tmxWith(kForms[0].data(globalIds(map)));
    const std::size_t layerLength = tmx.find("</layer>") + 8 - tmx.find(" <layer");
    const std::string tileset = readBytes(folder.file("tiles-tiles.tsx"));
    constexpr int kDeepest = 140000; // "<x></x>" a level: the deepest nesting within 1 MiB
    const struct {
        const char* name;
        std::string content;
        std::string tileset; // written as deep.tsx in place of the map's tileset when not empty
        const char* why;     // nullptr when the map is read
    } cases[] = {
        {"groups", nesting(tmx, " <layer", "group", 100, layerLength), "", nullptr},
        {"too-many-groups", nesting(tmx, " <layer", "group", 101, layerLength), "",
         "the group layers are nested more than 100 deep"},
        {"attack", nesting(tmx, " <layer", "group", 5000, layerLength), "",
         "the group layers are nested more than 100 deep"},
        {"in-map", nesting(tmx, " <layer", "x", kDeepest), "", nullptr},
        {"in-group", nesting(nesting(tmx, " <layer", "group", 1), " <layer", "x", kDeepest), "",
         nullptr},
        {"in-layer", nesting(tmx, "<data", "x", kDeepest), "", nullptr},
        {"in-xml-data",
         nesting(tmxWith(kForms[1].data(globalIds(map))), "\n   <tile", "x", kDeepest), "",
         nullptr},
        {"in-tileset", tmx, nesting(tileset, " <tile ", "x", kDeepest), nullptr},
        {"in-properties", tmx, nesting(tileset, "<property ", "x", kDeepest), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string content = c.content;
        if (!c.tileset.empty()) {
            folder.write("deep.tsx", c.tileset);
            content.replace(content.find("tiles-tiles.tsx"), 15, "deep.tsx");
        }
        const std::string in = folder.write(std::string(c.name) + ".tmx", content);
        ASSERT_LE(std::filesystem::file_size(in), std::size_t{1} << 20);
        const std::string out = folder.file(std::string(c.name) + ".txt");
        const RunOutcome o = runTool({"import-tmx", in, out});
        if (!c.why) {
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(readBytes(out), importedFrom(map));
            continue;
        }
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err.rfind(in + ": ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.why), std::string::npos) << o.err;
    }
}

// A socket bound at `path`, left there for the test to name.
void makeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
    ASSERT_EQ(bound, 0);
}

// A tileset or a picture that the map names must be a regular file: a named pipe would make
// the tool wait for ever. The map itself may come through a pipe the user names.
TEST_F(TmxImport, FilesTheMapNamesMustBeRegularFiles) {
    const std::string map = seededMapText(6);
    const std::string tmx = tmxWith(kForms[0].data(globalIds(map)));
    const std::string tileset = readBytes(folder.file("tiles-tiles.tsx"));
    const std::string pipe = folder.file("pipe"), dir = folder.file("dir"),
                      socket = folder.file("socket");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(dir);
    makeSocket(socket);
    std::filesystem::create_symlink("tiles-tiles.tsx", folder.file("link.tsx"));
    const auto naming = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string inlineTileset = naming(
        tmx, " <tileset firstgid=\"1\" source=\"tiles-tiles.tsx\"/>",
        naming(tileset.substr(tileset.find("<tileset")), "<tileset", "<tileset firstgid=\"1\""));
    const std::string kind = ", not a regular file; it was not read\n";
    const struct {
        const char* name;
        std::string tmx, tileset; // the tileset written as named.tsx when not empty
        std::string err;          // empty when the map is read
    } cases[] = {
        {"pipe", naming(tmx, "tiles-tiles.tsx", "pipe"), "",
         pipe + ": this is a named pipe" + kind},
        {"folder", naming(tmx, "tiles-tiles.tsx", "dir"), "", dir + ": this is a folder" + kind},
        {"socket", naming(tmx, "tiles-tiles.tsx", "socket"), "",
         socket + ": this is a socket" + kind},
        {"device", naming(tmx, "tiles-tiles.tsx", "/dev/zero"), "",
         "/dev/zero: this is a device" + kind},
        {"picture", naming(tmx, "tiles-tiles.tsx", "named.tsx"),
         naming(tileset, "tiles-tiles.png", "pipe"), pipe + ": this is a named pipe" + kind},
        {"tile-picture", naming(tmx, "tiles-tiles.tsx", "named.tsx"),
         naming(tileset, "<properties>", "<image source=\"dir\"/><properties>"),
         dir + ": this is a folder" + kind},
        {"inline-picture", naming(inlineTileset, "tiles-tiles.png", "pipe"), "",
         pipe + ": this is a named pipe" + kind},
        {"inline", inlineTileset, "", ""},
        {"link", naming(tmx, "tiles-tiles.tsx", "link.tsx"), "", ""},
        {"missing-picture", naming(tmx, "tiles-tiles.tsx", "named.tsx"),
         naming(tileset, "tiles-tiles.png", "none.png"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.tileset.empty()) folder.write("named.tsx", c.tileset);
        const std::string in = folder.write(std::string(c.name) + ".tmx", c.tmx);
        const std::string out = folder.file(std::string(c.name) + ".txt");
        const RunOutcome o = runToolWithin(20, {"import-tmx", in, out});
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(o.status, c.err.empty() ? 0 : 1);
        EXPECT_EQ(readBytes(out), c.err.empty() ? importedFrom(map) : "");
    }
    // The user may name a pipe: the map read from one, its tileset named by its full path.
    const std::string piped =
        folder.write("piped.tmx", naming(tmx, "tiles-tiles.tsx", folder.file("tiles-tiles.tsx")));
    const RunOutcome o =
        runProgram("/bin/sh", {"-c", "cat \"$2\" | \"$0\" import-tmx /dev/stdin \"$1\"",
                               KVO_MAP_TOOL, folder.file("piped.txt"), piped});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(readBytes(folder.file("piped.txt")), importedFrom(map));
}

} // namespace
