// What README's "Adding to the editor" says, done once for real: a tool and a map format that
// exist only in this test are registered, and then the tool is used through its Editar item, its
// key and its tool strip button, and the format through Abrir, with nothing else of the editor
// touched.

#include "FileFlowFixture.h"

#include "document/MapDocument.h"
#include "tools/ToolBox.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/MapFormats.h"

#include <QMenu>
#include <QToolButton>

namespace {

// A stamp: a press gives the current tile to the cell pressed and the three right of and below
// it, one undo step.
class StampTool : public kvo::ui::Tool {
public:
    explicit StampTool(kvo::ui::MapDocument& document)
        : Tool(document,
               {"Carimbo", "Carimbo1", "toolStamp", "T",
                "Carimbo (T): pinta um quadrado de 2 por 2 células",
                kvo::pictures::editIcon(kvo::pictures::EditIcon::Fill), Qt::CrossCursor}) {}

    void press(kvo::CellPlace place, Qt::KeyboardModifiers) override {
        const kvo::MapSize& size = document().grid().size();
        if (!place.onMap(size)) return;
        const kvo::CellPlace corner{place.row + 1, place.column + 1};
        document().paint(QString::fromUtf8(description().caption),
                         kvo::CellArea::spanning(place, corner, size).cells(size));
    }
};

// A test map file: "TESTE" and a line break, then the 500 tile characters in one line.
class TestMapFormat : public kvo::MapFormat {
public:
    static constexpr std::string_view kMark = "TESTE\n";

    std::string name() const override { return "teste"; }
    kvo::FileFilter filter() const override {
        return {"Mapas de teste (*.teste)", "Mapa de teste (*.teste)", "*.teste"};
    }
    bool editorOpens() const override { return true; }
    bool recognises(std::string_view bytes) const override { return bytes.starts_with(kMark); }
    kvo::MapRead read(const kvo::FileStart& file) const override {
        kvo::JoinedMap map{kvo::MapGrid(kvo::kPlainMapSize), {}};
        const std::string_view tiles = std::string_view(file.bytes).substr(kMark.size());
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            map.tiles.setTile(cell, kvo::tileIndexOfCharacter(tiles.at(std::size_t(cell - 1))));
        return {map, {file.path}};
    }
    bool holds(const kvo::MapSize& size) const override { return size == kvo::kPlainMapSize; }
    std::string refusal() const override { return "a test map holds one map of 50 x 10 tiles"; }
    std::vector<kvo::FileContent> write(const kvo::JoinedMap& map, const std::string& path,
                                        const kvo::WriteContext&) const override {
        return {{path, text(map)}};
    }
    std::string rewrite(const kvo::JoinedMap& map, const std::string&,
                        const kvo::EarlierFile&) const override {
        return text(map);
    }

private:
    static std::string text(const kvo::JoinedMap& map) {
        std::string text(kMark);
        for (int cell = 1; cell <= map.tiles.size().cells(); ++cell)
            text += map.tiles.cellChars()[cell];
        return text;
    }
};

class AddingToTheEditorTest : public FileFlowFixture {
protected:
    AddingToTheEditorTest()
        : FileFlowFixture([](kvo::ui::EditorSession& session) {
              session.tools().add<StampTool>();
              session.mapFormats().add(std::make_unique<TestMapFormat>());
          }) {}
    void SetUp() override {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }
    QToolButton& stampButton() { return child<QToolButton>("toolStamp"); }
    // Stamps at `cell` with tile `tile` and says whether the square took it, as one more step.
    bool stamps(int cell, int tile) {
        const int steps = document().history().count();
        clickPalette(tile);
        clickCell(cell);
        const std::string square = {grid().cellChars()[cell], grid().cellChars()[cell + 1],
                                    grid().cellChars()[cell + 50], grid().cellChars()[cell + 51]};
        return square == std::string(4, kvo::tileCharacter(tile)) &&
               document().history().count() == steps + 1;
    }
};

TEST_F(AddingToTheEditorTest, ARegisteredToolHasItsItemItsKeyAndItsButton) {
    const QList<QAction*> edit = child<QMenu>("Editar1").actions();
    const auto stamp = std::find(edit.begin(), edit.end(), &item("Carimbo1"));
    ASSERT_NE(stamp, edit.end());
    EXPECT_EQ((*(stamp - 1))->objectName(), QString("Selecao1")); // after the editor's own
    EXPECT_EQ((*(stamp + 1))->objectName(), QString("N9"));
    EXPECT_EQ(item("Carimbo1").text(), QString("Carimbo"));
    EXPECT_EQ(item("Carimbo1").shortcut(), QKeySequence(Qt::Key_T));
    EXPECT_EQ(item("Carimbo1").actionGroup(), item("Lapis1").actionGroup());
    EXPECT_EQ(stampButton().defaultAction(), &item("Carimbo1"));
    EXPECT_TRUE(stampButton().toolTip().startsWith(QString("Carimbo (T)")));
    EXPECT_EQ(child<QWidget>("toolStrip").findChildren<QToolButton*>().size(), 6);
}

TEST_F(AddingToTheEditorTest, TheMenuTheKeyAndTheStripChooseAndUseIt) {
    trigger("Carimbo1");
    EXPECT_TRUE(stampButton().isChecked());
    EXPECT_EQ(mapView().cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(stamps(1, 3));
    EXPECT_EQ(item("Desfazer1").text(), QString("Desfazer Carimbo"));

    trigger("Lapis1");
    EXPECT_EQ(mapView().cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(&mainWindow(), Qt::Key_T);
    EXPECT_TRUE(item("Carimbo1").isChecked());
    EXPECT_TRUE(stamps(10, 5));

    trigger("Lapis1");
    QTest::mouseClick(&stampButton(), Qt::LeftButton);
    EXPECT_TRUE(item("Carimbo1").isChecked());
    EXPECT_TRUE(stamps(20, 9));
    trigger("Desfazer1");
    EXPECT_EQ(grid().cellChars()[20], '0');
}

TEST_F(AddingToTheEditorTest, ARegisteredMapFormatOpensThroughAbrir) {
    std::string tiles(kvo::kPlainMapSize.cells(), '0');
    tiles[0] = 'B';
    tiles.back() = '7';
    const std::string path = maps.write("nivel.teste", std::string(TestMapFormat::kMark) + tiles);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(prompts.shown().at(0).dialog.filter,
              "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
              "Mapas do Tiled (*.tmx)|*.tmx|Mapas de teste (*.teste)|*.teste");
    EXPECT_EQ(gridCells(), tiles);
    EXPECT_EQ(cellPicture(1), picture(paletteName(11)).picture());
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(path)));
    EXPECT_EQ(shownRecentItems().at(0), QString::fromStdString(path));
    EXPECT_FALSE(document().isModified());
    prompts.answerFileDialog({});
    trigger("Salvarcomo1");
    EXPECT_EQ(prompts.shown().at(2).dialog.filter,
              "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
              "Mapa do Tiled (*.tmx)|*.tmx|Mapa de teste (*.teste)|*.teste");
}

} // namespace
