// What README's "Adding to the editor" says, done once for real: a tool that exists only in this
// test is registered and then used through its Editar item, its key and its tool strip button,
// with nothing else of the editor touched.

#include "FileFlowFixture.h"

#include "document/MapDocument.h"
#include "tools/ToolBox.h"

#include "kvo/BuiltinPictures.h"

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

class AddingToTheEditorTest : public FileFlowFixture {
protected:
    AddingToTheEditorTest()
        : FileFlowFixture(
              [](kvo::ui::EditorSession& session) { session.tools().add<StampTool>(); }) {}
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
    EXPECT_EQ((*(stamp - 1))->objectName(), QString("Pinceldebordas1")); // after the editor's own
    EXPECT_EQ((*(stamp + 1))->objectName(), QString("N7"));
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

} // namespace
