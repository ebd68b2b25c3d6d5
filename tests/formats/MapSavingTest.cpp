// Salvar of a map into the file it came from: each format writes back only the map's own file,
// a Tiled map keeps all it holds but its tiles, and a file that another program changed since it
// was read is left as it is.

#include "kvo/MapSaving.h"

#include "JoinedMaps.h"
#include "TempFolder.h"

#include "kvo/FormatFiles.h"
#include "kvo/MapFile.h"
#include "kvo/MapFormats.h"
#include "kvo/TiledFiles.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

using namespace kvo;

// A map of `maps` maps whose cell n holds tile n mod 17.
JoinedMap countingMap(int maps, RowEnding ends = RowEnding::Star) {
    JoinedMap map{MapGrid(MapSize::ofMaps(maps)), {}};
    map.rowEnds.fill(ends);
    for (int cell = 1; cell <= map.tiles.size().cells(); ++cell)
        map.tiles.setTile(cell, cell % 17);
    return map;
}

MapRead readBack(const MapFormats& formats, const std::string& path) {
    const FileStart start = MapFormats::start(path);
    return formats.recognise(start.bytes).read(start);
}

// Each format writes its map, reads it, and takes it back with a cell changed: the file holds
// the changed map, the files beside it stay as they were, and the text written is the file's.
TEST(MapSaving, EachFormatWritesTheMapBackIntoItsOwnFile) {
    const MapFormats formats = standardMapFormats();
    const TilePalette palette = TilePalette::startingPictures();
    const struct {
        const char* format;
        int maps;
        RowEnding ends;
    } cases[] = {{"map", 1, RowEnding::Star},
                 {"joined", 3, RowEnding::LineBreak},
                 {"tmx", 1, RowEnding::Star},
                 {"tmx", 3, RowEnding::Star}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.maps));
        TempFolder folder;
        const MapFormat& format = *formats.named(c.format);
        const std::string path = folder.file("nivel." + format.name());
        for (const FileContent& file :
             format.write(countingMap(c.maps, c.ends), path, {palette, {}}))
            folder.write(std::filesystem::path(file.path).filename().string(), file.content);
        std::map<std::string, std::string> beside;
        for (const std::string& name : namesIn(folder.path()))
            if (folder.file(name) != path) beside[name] = readBytes(folder.file(name));
        MapRead read = readBack(formats, path);
        ASSERT_TRUE(read.text);
        EXPECT_EQ(&formats.recognise(*read.text), &format);
        read.map.tiles.setTile(read.map.tiles.size().cells(), 11);
        const std::string written = saveMapInto(format, read.map, path, read.text);
        EXPECT_EQ(readBytes(path), written);
        const MapRead again = readBack(formats, path);
        EXPECT_EQ(mapFileText(again.map.tiles), mapFileText(read.map.tiles));
        EXPECT_EQ(again.map.rowEnds, read.map.rowEnds);
        for (const auto& [name, bytes] : beside)
            EXPECT_EQ(readBytes(folder.file(name)), bytes) << name;
    }
}

// A file whose text is no longer what was read: nothing is written, and the error names the file
// and what it is now.
TEST(MapSaving, AFileChangedSinceItWasReadIsLeftAsItIs) {
    const MapFormats formats = standardMapFormats();
    const MapFormat& joined = *formats.named("joined");
    const std::string text = joinedSeededText({1, 2, 3}, "*");
    const JoinedMap map = joinedMapOfText(text);
    const struct {
        const char* what;
        std::function<void(const std::string& path)> change;
        const char* now;
    } cases[] = {
        {"another tile",
         [&text](const std::string& p) {
             std::string changed = text;
             changed[7] = changed[7] == '1' ? '2' : '1';
             std::ofstream(p, std::ios::binary) << changed;
         },
         ""},
        {"gone", [](const std::string& p) { std::filesystem::remove(p); }, " (it is gone)"},
        {"a pipe",
         [](const std::string& p) {
             std::filesystem::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         " (it is now a pipe)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.write("unido.txt", text);
        c.change(path);
        const std::filesystem::file_status before = std::filesystem::status(path);
        try {
            saveMapInto(joined, map, path, text);
            ADD_FAILURE() << "written";
        } catch (const ChangedFileError& error) {
            EXPECT_EQ(error.what(), "The file " + path +
                                        " has been changed by another program since it was "
                                        "read" +
                                        c.now + "; nothing was written");
        }
        EXPECT_EQ(std::filesystem::status(path).type(), before.type());
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_NE(readBytes(path), text);
        }
    }
    // Bytes after the text's end (0x1A) change no text: the map is written, without them.
    TempFolder folder;
    const std::string path = folder.write("unido.txt", text + "\x1A" + "resto");
    EXPECT_EQ(saveMapInto(joined, map, path, text), text);
    EXPECT_EQ(readBytes(path), text);
}

// A Tiled map of another program's making: its properties, its tileset reference, its groups
// and object layers stay byte for byte, and its zlib layer becomes CSV with the new tiles.
TEST(MapSaving, ATiledMapKeepsAllButItsTiles) {
    TempFolder folder;
    for (const FileContent& file :
         tiled::tilesetFiles(folder.path().string(), "mundo", TilePalette::startingPictures()))
        folder.write(std::filesystem::path(file.path).filename().string(), file.content);
    std::string raw(4 * 500, '\0');
    raw[4 * 499] = 4; // tile 3 in the last cell
    const QByteArray packed = qCompress(QByteArray::fromStdString(raw)).mid(4).toBase64();
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"50\" "
        "height=\"10\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"4\" "
        "nextobjectid=\"2\">\n <properties>\n  <property name=\"autor\" value=\"Água Viva\"/>\n"
        " </properties>\n <tileset firstgid=\"1\" source=\"mundo-tiles.tsx\"/>\n"
        " <group id=\"3\" name=\"nível\">\n  <layer id=\"1\" name=\"mapa\" width=\"50\" "
        "height=\"10\">\n   ";
    const std::string tail = "\n  </layer>\n </group>\n <objectgroup id=\"2\" name=\"objetos\">\n"
                             "  <object id=\"1\" x=\"10\" y=\"20\"/>\n </objectgroup>\n</map>\n";
    const std::string data = "<data encoding=\"base64\" compression=\"zlib\">\n   " +
                             packed.toStdString() + "\n  </data>";
    const std::string path = folder.write("mapa.tmx", head + data + tail);
    const std::string tileset = readBytes(folder.file("mundo-tiles.tsx"));
    const MapFormats formats = standardMapFormats();
    MapRead read = readBack(formats, path);
    ASSERT_EQ(read.map.tiles.tileAt(500), 3);
    read.map.tiles.setTile(1, 11);
    saveMapInto(*formats.named("tmx"), read.map, path, read.text);
    const std::string saved = readBytes(path);
    ASSERT_TRUE(saved.starts_with(head + "<data encoding=\"csv\">\n12,0,")) << saved;
    EXPECT_TRUE(saved.ends_with("0,4\n</data>" + tail)) << saved;
    EXPECT_EQ(mapFileText(readBack(formats, path).map.tiles), mapFileText(read.map.tiles));
    EXPECT_EQ(readBytes(folder.file("mundo-tiles.tsx")), tileset);
}

// The tiles go where the reader takes them from, whatever else the file holds: past a layer in
// an object group, which the reader passes over; into the first of the layer's data elements,
// the others going; after a byte order mark.
TEST(MapSaving, TheTilesGoIntoTheLayerTheReaderReads) {
    TempFolder folder;
    folder.write("mundo-tiles.tsx", tiled::tilesetText("mundo-tiles", "mundo-tiles.png"));
    const JoinedMap map = countingMap(1);
    const std::string written = tiled::tmxText(map.tiles, "mundo-tiles.tsx");
    const std::size_t layer = written.find(" <layer"), data = written.find("  <data");
    // The global ids of the first 250 cells and of the others, as CSV.
    std::pair<std::string, std::string> halves;
    for (int cell = 1; cell <= 500; ++cell) {
        const int tile = map.tiles.tileAt(cell);
        (cell <= 250 ? halves.first : halves.second) +=
            std::to_string(tile == 0 ? 0 : tile + 1) + (cell % 250 ? "," : "");
    }
    const struct {
        const char* what;
        std::string tmx;
    } cases[] = {
        {"a layer in an object group first",
         written.substr(0, layer) +
             " <objectgroup id=\"3\">\n  <layer width=\"50\"><data encoding=\"csv\">1</data>"
             "</layer>\n </objectgroup>\n" +
             written.substr(layer)},
        {"the cells in two data", written.substr(0, data) + "  <data encoding=\"csv\">" +
                                      halves.first + "</data>\n  <data encoding=\"csv\">" +
                                      halves.second + "</data>" +
                                      written.substr(written.find("</data>") + 7)},
        {"a byte order mark", "\xEF\xBB\xBF" + written},
    };
    JoinedMap other = countingMap(1);
    for (int cell = 1; cell <= other.tiles.size().cells(); ++cell)
        other.tiles.setTile(cell, (map.tiles.tileAt(cell) + 1) % 17);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(mapFileText(tiled::readTmxMap(folder.write("m.tmx", c.tmx)).tiles.tiles),
                  mapFileText(map.tiles));
        const std::string saved = tiled::tmxWithTiles(c.tmx, "m.tmx", other.tiles);
        EXPECT_EQ(mapFileText(tiled::readTmxMap(folder.write("m.tmx", saved)).tiles.tiles),
                  mapFileText(other.tiles));
        EXPECT_EQ(saved.substr(0, 20), c.tmx.substr(0, 20));
    }
}

// A map whose file holds no layer of its width, or is no UTF-8 text, is not written into.
TEST(MapSaving, ATiledMapWithoutItsLayerIsNotWrittenInto) {
    const JoinedMap map = countingMap(1);
    const std::string layer = "<layer width=\"50\" height=\"10\"><data encoding=\"csv\">1</data>"
                              "</layer>";
    const struct {
        const char* what;
        std::string tmx;
        const char* why;
    } cases[] = {
        {"no layer", "<map><tileset firstgid=\"1\"/></map>",
         "the file holds no tile layer to write the tiles into"},
        {"a wider layer", "<map><layer width=\"100\"><data encoding=\"csv\"/></layer></map>",
         "the file's tile layer is 100 tiles wide, the map 50"},
        {"no UTF-8", "<map name=\"\xC1gua\">" + layer + "</map>",
         "the map is no UTF-8 text, so its tiles cannot be written into it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            tiled::tmxWithTiles(c.tmx, "m.tmx", map.tiles);
            ADD_FAILURE() << "written";
        } catch (const FileRefusal& refusal) {
            EXPECT_EQ(refusal.what(), std::string("m.tmx: ") + c.why + "; nothing was written");
        }
    }
}

} // namespace
