// The registry of map formats: the designed dialog filters made from it, a format told by the
// content of its file, what each format refuses to write, and a format added to it.

#include "kvo/MapFormats.h"

#include "JoinedMaps.h"
#include "MapWidths.h"
#include "TempFolder.h"

#include "kvo/FormatFiles.h"
#include "kvo/MapFile.h"

#include <gtest/gtest.h>

namespace {

using namespace kvo;

// The designed texts, in their designed order, then the Tiled maps: plural for Abrir, singular
// for Salvar como; the joiner's list is the designed one alone.
TEST(MapFormats, TheDialogFiltersAreTheDesignedOnesThenTiledMaps) {
    const MapFormats formats = standardMapFormats();
    EXPECT_EQ(formats.openFilter(), "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                                    "Mapas do Tiled (*.tmx)|*.tmx");
    EXPECT_EQ(formats.saveFilter(), "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                                    "Mapa do Tiled (*.tmx)|*.tmx");
    EXPECT_EQ(formats.textMapFilter(),
              "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*");
}

TEST(MapFormats, AFileIsToldByItsContent) {
    const MapFormats formats = standardMapFormats();
    const struct {
        const char* name;
        std::string bytes;
        const char* editor; // the format the editor's Abrir takes it for
        const char* any;    // among every format
    } cases[] = {
        {"a map", seededMapText(1), "map", "map"},
        {"a short file", "12*3", "map", "map"},
        {"a joined map", joinedSeededText({1, 2}, "*"), "joined", "joined"},
        {"a joined map of one", joinedSeededText({1}, "\r\n"), "map", "map"},
        {"a Tiled map", "<?xml version=\"1.0\"?>\n<map version=\"1.8\">", "tmx", "tmx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formats.recognise(c.bytes).name(), c.editor) << c.name;
        EXPECT_EQ(formats.recognise(c.bytes, false).name(), c.any) << c.name;
    }
}

// Salvar como: the entry chosen and the map's size tell the format; with every file, the name's
// extension.
TEST(MapFormats, SalvarComoWritesTheFormatOfTheEntryChosen) {
    const MapFormats formats = standardMapFormats();
    const struct {
        const char* patterns;
        const char* path;
        MapSize size;
        const char* format;
    } cases[] = {
        {"*.txt", "m.txt", kPlainMapSize, "map"},
        {"*.txt", "m.tmx", MapSize::ofMaps(3), "joined"},
        {"*.tmx", "m", kPlainMapSize, "tmx"},
        {"*.tmx", "m.txt", MapSize::ofMaps(10), "tmx"},
        {"*.*", "m.tmx", MapSize::ofMaps(2), "tmx"},
        {"*.*", "m.TMX", kPlainMapSize, "map"},
        {"*.*", "m", MapSize::ofMaps(2), "joined"},
        {"*.txt", "m.txt", MapSize(60), "map"}, // which then refuses it
    };
    for (const auto& c : cases)
        EXPECT_EQ(formats.forSaving(c.patterns, c.path, c.size).name(), c.format)
            << c.patterns << " " << c.path << " " << c.size.columns();
}

class FormatWidth : public MapWidthTest {};

// Each writes the maps it holds and reads them back as they were; the others it refuses.
TEST_P(FormatWidth, WritesWhatItHoldsAndRefusesTheRest) {
    const MapFormats formats = standardMapFormats();
    const TilePalette palette = TilePalette::startingPictures();
    TempFolder folder;
    JoinedMap map{MapGrid(GetParam()), {}};
    for (int cell = 1; cell <= GetParam().cells(); ++cell)
        map.tiles.setTile(cell, cell % 17);
    for (const MapFormat* format : formats.all()) {
        SCOPED_TRACE(format->name());
        const std::string path = folder.file("map." + format->name());
        if (!format->holds(GetParam())) {
            EXPECT_THROW(format->write(map, path, {palette, "map"}), FileRefusal);
            continue;
        }
        for (const FileContent& file : format->write(map, path, {palette, "map"}))
            folder.write(std::filesystem::path(file.path).filename().string(), file.content);
        const MapRead read = format->read({path, readBytes(path), false});
        EXPECT_EQ(mapFileText(read.map.tiles), mapFileText(map.tiles));
        EXPECT_EQ(read.files.front(), path);
    }
}

KVO_AT_EVERY_MAP_WIDTH(FormatWidth);

// A format of one's own: its filter joins the dialogs' lists, and its files are told apart.
class ReversedMapFormat final : public MapFormat {
public:
    std::string name() const override { return "reversed"; }
    FileFilter filter() const override {
        return {"Mapas ao contrário (*.pam)", "Mapa ao contrário (*.pam)", "*.pam"};
    }
    bool editorOpens() const override { return true; }
    bool recognises(std::string_view bytes) const override { return bytes.starts_with("PAM"); }
    MapRead read(const FileStart& file) const override {
        MapGrid grid;
        readMapText(grid, std::string(file.bytes.rbegin(), file.bytes.rend() - 3));
        return {joinedMapOf(grid), {file.path}};
    }
    bool holds(const MapSize& size) const override { return size == kPlainMapSize; }
    std::string refusal() const override { return "one map"; }
    std::vector<FileContent> write(const JoinedMap& map, const std::string& path,
                                   const WriteContext&) const override {
        return {{path, text(map)}};
    }
    std::string rewrite(const JoinedMap& map, const std::string&,
                        const EarlierFile&) const override {
        return text(map);
    }

private:
    static std::string text(const JoinedMap& map) {
        const std::string text = mapFileText(map.tiles);
        return "PAM" + std::string(text.rbegin(), text.rend());
    }
};

TEST(MapFormats, AnAddedFormatIsListedAndRecognised) {
    MapFormats formats = standardMapFormats();
    formats.add(std::make_unique<ReversedMapFormat>());
    EXPECT_EQ(formats.openFilter(),
              "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
              "Mapas do Tiled (*.tmx)|*.tmx|Mapas ao contrário (*.pam)|*.pam");
    EXPECT_EQ(formats.saveFilter(), "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                                    "Mapa do Tiled (*.tmx)|*.tmx|Mapa ao contrário (*.pam)|*.pam");
    const std::string map = seededMapText(4);
    const std::string file = "PAM" + std::string(map.rbegin(), map.rend());
    ASSERT_EQ(formats.recognise(file).name(), "reversed");
    EXPECT_EQ(mapFileText(formats.recognise(file).read({"x.pam", file, false}).map.tiles), map);
    EXPECT_EQ(formats.named("reversed"), &formats.recognise(file));
}

// The editor's Abrir reads a file's start through the text layer: a byte 0x1A ends it.
TEST(MapFormats, TheStartOfAFileEndsAtItsText) {
    TempFolder folder;
    const FileStart start = MapFormats::start(folder.write("m.txt", "12\x1A"
                                                                    "34"));
    EXPECT_EQ(start.bytes, "12");
    EXPECT_THROW(MapFormats::start(folder.file("none.txt")), InOutError);
}

} // namespace
