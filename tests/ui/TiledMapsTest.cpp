// Maps of the Tiled editor in the editor: Abrir lists and opens what kvo-map import-tmx
// accepts (a wide one as a whole level), refuses the rest with import-tmx's reason, Salvar writes
// only the .tmx with its tileset reference as it was, and Salvar como writes the format of the
// file type chosen.

#include "FileFlowFixture.h"

#include "kvo/MapFormats.h"
#include "kvo/MapScene.h"
#include "kvo/TiledFiles.h"

#include <filesystem>
#include <fstream>

namespace {

using kvo::ui::JoinedMapPlace;

const QString kSaved = "message: O arquivo foi gravado com sucesso...";
constexpr int kWater = 11;

QString q(const std::string& path) { return QString::fromStdString(path); }

class TiledMapsTest : public FileFlowFixture {
protected:
    void SetUp() override { showWithThePointerAway(); }
    // A map of `maps` maps whose cell n holds tile n mod 17.
    static kvo::JoinedMap countingMap(int maps) {
        kvo::JoinedMap map{kvo::MapGrid(kvo::MapSize::ofMaps(maps)), {}};
        for (int cell = 1; cell <= map.tiles.size().cells(); ++cell)
            map.tiles.setTile(cell, cell % 17);
        return map;
    }
    // `map` written by the Tiled format as export-tmx writes it: the map, its tileset and the
    // tileset's picture beside it, named after `stem`.
    std::string writeTiled(const std::string& stem, const kvo::JoinedMap& map) {
        const std::string path = maps.file(stem + ".tmx");
        for (const kvo::FileContent& file : kvo::standardMapFormats().named("tmx")->write(
                 map, path, {editor.session().palette().palette(), stem}))
            maps.write(std::filesystem::path(file.path).filename().string(), file.content);
        return path;
    }
    void open(const std::string& path) {
        prompts.answerFileDialog(q(path));
        trigger("Abrir1");
    }
    std::string shownText() { return kvo::mapFileText(grid()); }
};

// A map made by export-tmx opens with no question, is edited, and Salvar writes only the .tmx:
// its tileset and picture stay as they were, it names the same tileset, and Tiled's map reads
// back the edit. A wide one opens as a whole level.
TEST_F(TiledMapsTest, ATiledMapOpensAndSalvarWritesOnlyItsOwnFile) {
    const std::string path = writeTiled("nivel", countingMap(1));
    const std::string tileset = readBytes(maps.file("nivel-tiles.tsx"));
    const std::string strip = readBytes(maps.file("nivel-tiles.png"));
    open(path);
    EXPECT_EQ(shownLog(), QStringList({"open"}));
    EXPECT_EQ(shownText(), kvo::mapFileText(countingMap(1).tiles));
    EXPECT_EQ(caption(), captionFor(q(path)));
    EXPECT_EQ(currentFile().format, "tmx");
    EXPECT_EQ(settingsText(), recentSection({path}));
    clickPalette(kWater);
    clickCell(1);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), kSaved);
    EXPECT_FALSE(document().isModified());
    kvo::JoinedMap expected = countingMap(1);
    expected.tiles.setTile(1, kWater);
    const kvo::tiled::TmxMap saved = kvo::tiled::readTmxMap(path);
    EXPECT_EQ(kvo::mapFileText(saved.tiles.tiles), kvo::mapFileText(expected.tiles));
    EXPECT_EQ(saved.files.at(1), maps.file("nivel-tiles.tsx"));
    EXPECT_EQ(readBytes(maps.file("nivel-tiles.tsx")), tileset);
    EXPECT_EQ(readBytes(maps.file("nivel-tiles.png")), strip);
    EXPECT_EQ(namesIn(maps.path()),
              (std::set<std::string>{"nivel.tmx", "nivel-tiles.tsx", "nivel-tiles.png"}));

    const std::string wide = writeTiled("largo", countingMap(3));
    open(wide);
    EXPECT_EQ(shownLog().constLast(), "open"); // no question which map
    EXPECT_EQ(grid().size(), kvo::MapSize::ofMaps(3));
    EXPECT_EQ(caption(), captionFor(q(wide)) + QString::fromUtf8(" (nível inteiro, 3 mapas)"));
    EXPECT_EQ(currentFile().joinedMap, (JoinedMapPlace{JoinedMapPlace::kWholeLevel, 3}));
}

// export-world's maps share one tileset: Salvar of one map neither rewrites nor redirects it,
// and leaves the other maps as they are.
TEST_F(TiledMapsTest, ATilesetSharedBetweenMapsStaysAsItIs) {
    const std::string first = writeTiled("mundo-01", countingMap(1));
    std::filesystem::rename(maps.file("mundo-01-tiles.tsx"), maps.file("mundo-tiles.tsx"));
    std::string text = readBytes(first);
    text.replace(text.find("mundo-01-tiles.tsx"), 18, "mundo-tiles.tsx");
    maps.write("mundo-01.tmx", text);
    maps.write("mundo-02.tmx", text);
    const std::string tileset = readBytes(maps.file("mundo-tiles.tsx"));
    open(first);
    clickPalette(kWater);
    clickCell(500);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), kSaved);
    const std::string saved = readBytes(first);
    EXPECT_NE(saved, text);
    EXPECT_EQ(saved.substr(0, text.find("<data")), text.substr(0, text.find("<data")));
    EXPECT_EQ(readBytes(maps.file("mundo-02.tmx")), text);
    EXPECT_EQ(readBytes(maps.file("mundo-tiles.tsx")), tileset);
    EXPECT_EQ(namesIn(maps.path()),
              (std::set<std::string>{"mundo-01.tmx", "mundo-02.tmx", "mundo-tiles.tsx",
                                     "mundo-01-tiles.png"}));
}

// What import-tmx refuses is refused with its reason in the error box, and nothing changes: the
// map, the caption, the file and the recent list.
TEST_F(TiledMapsTest, AMapImportRefusesIsRefusedWithItsReason) {
    const std::string plain = writeMap("plano.txt", '5');
    open(plain);
    const std::string good = readBytes(writeTiled("bom", countingMap(1)));
    std::string foreign = readBytes(maps.file("bom-tiles.tsx"));
    foreign.replace(foreign.find("value=\"B\""), 9, "value=\"x\"");
    maps.write("alheio-tiles.tsx", foreign);
    std::string wider = good;
    wider.replace(wider.find("width=\"50\""), 10, "width=\"60\"");
    std::string alien = good;
    alien.replace(alien.find("bom-tiles.tsx"), 13, "alheio-tiles.tsx");
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"largo.tmx", wider,
         "the map is 60 x 10 tiles; a map of the editor is 50 x 10, a joined map of n maps 50n "
         "x 10 (n up to 10)"},
        {"alheio.tmx", alien,
         "the tileset 'alheio-tiles.tsx' is not the editor's 17 tiles: tile 11 is not named "
         "'B'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = maps.write(c.name, c.text);
        open(path);
        EXPECT_EQ(shownLog().constLast().toStdString(), "error: " + path + ": " + c.reason);
        EXPECT_TRUE(gridHoldsEveryCellAs('5'));
        EXPECT_EQ(caption(), captionFor(q(plain)));
        EXPECT_EQ(currentFile().path, plain);
        EXPECT_EQ(settingsText(), recentSection({plain}));
    }
}

// Salvar como writes the format of the file type chosen: a Tiled map with its tileset beside
// it, or a map file; with every file, the name's extension tells. A tileset already there
// stays as it is, and the map names it.
TEST_F(TiledMapsTest, SalvarComoWritesTheFormatOfTheFileTypeChosen) {
    const std::string path = writeTiled("nivel", countingMap(1));
    open(path);
    clickPalette(kWater);
    clickCell(2);
    const std::string shown = shownText();
    const struct {
        const char* name;
        int type; // 0 text, 1 every file, 2 Tiled
        bool tiled;
        std::set<std::string> beside; // what the folder holds after it besides nivel's files
    } cases[] = {
        {"copia.tmx", 2, true, {"copia.tmx", "copia-tiles.tsx", "copia-tiles.png"}},
        {"texto.txt", 0, false, {"texto.txt"}},
        {"todos.tmx", 1, true, {"todos.tmx", "todos-tiles.tsx", "todos-tiles.png"}},
        {"copia.tmx", 2, true, {}},
    };
    std::set<std::string> files = namesIn(maps.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = maps.file(c.name);
        // A tileset of that name already there, of the user's own making.
        const std::string tileset = maps.file("copia-tiles.tsx");
        const bool kept = std::filesystem::exists(tileset);
        if (kept) maps.write("copia-tiles.tsx", readBytes(tileset) + "<!-- meu -->\n");
        const std::string before = kept ? readBytes(tileset) : "";
        prompts.answerFileDialog(q(target), c.type);
        trigger("Salvarcomo1");
        EXPECT_EQ(shownLog().constLast(), kSaved);
        files.insert(c.beside.begin(), c.beside.end());
        EXPECT_EQ(namesIn(maps.path()), files);
        EXPECT_EQ(currentFile().format, c.tiled ? "tmx" : "");
        if (c.tiled) {
            EXPECT_EQ(kvo::mapFileText(kvo::tiled::readTmxMap(target).tiles.tiles), shown);
        } else {
            EXPECT_EQ(readBytes(target), shown);
        }
        if (kept) {
            EXPECT_EQ(readBytes(tileset), before);
        }
    }
    EXPECT_EQ(prompts.shown().at(2).dialog.filter,
              "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
              "Mapa do Tiled (*.tmx)|*.tmx");
}

} // namespace
