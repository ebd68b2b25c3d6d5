#pragma once
// A fresh editor for each test, built as the program builds it but with no splash wait and
// scripted prompts; controls are found by their object names.

#include "Editor.h"
#include "MainWindow.h"
#include "MapView.h"
#include "PictureBox.h"
#include "RecordingUrlOpener.h"
#include "TempFolder.h"
#include "prompts/ScriptedPrompts.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/TileCatalogue.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kvo {
// How a failed comparison of tile pictures names them.
inline void PrintTo(const TilePicture& picture, std::ostream* out) {
    if (picture.isNull()) {
        *out << "no picture";
        return;
    }
    *out << "a picture whose top-left pixel shows as 0x" << std::hex << picture.cell().pixel(0, 0)
         << std::dec;
}
} // namespace kvo

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() = default;
    // An editor with `additions` made to its session before its windows.
    explicit EditorFixture(kvo::ui::EditorAdditions additions) : additions_(std::move(additions)) {}

private:
    kvo::ui::EditorAdditions additions_;

protected:
    kvo::ui::ScriptedPrompts prompts;
    RecordingUrlOpener urlOpener;
    TempFolder programDir;
    kvo::ui::Editor editor{prompts, urlOpener, 0,
                           QString::fromStdString(programDir.path().string() + "/"), additions_};

    kvo::ui::MainWindow& mainWindow() { return editor.mainWindow(); }
    // The main window shown and active, with the pointer, which every test shares, away from it
    // so that no earlier test's place outlines a cell.
    void showWithThePointerAway() {
        QCursor::setPos(-1000, -1000);
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }
    kvo::ui::MapDocument& document() { return editor.session().document(); }
    const kvo::MapGrid& grid() { return editor.session().grid(); }
    // The tile characters of cells 1 ... 500, cell n at n - 1.
    std::string gridCells() {
        std::string cells;
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            cells += grid().cellChars()[cell];
        return cells;
    }
    void runCommand(kvo::ui::Command id) { editor.session().commands().run(id); }

    // An error box that the test did not look at fails it.
    void TearDown() override {
        if (prompts.inspected()) return;
        for (const QString& text : prompts.texts(kvo::ui::ShownPrompt::Kind::Error))
            ADD_FAILURE() << "unexpected error box: " << text.toStdString();
    }

    template <typename T>
    T& child(const QString& name) {
        T* found = mainWindow().findChild<T*>(name);
        if (!found) throw std::runtime_error("no control named " + name.toStdString());
        return *found;
    }
    kvo::ui::MapView& mapView() { return child<kvo::ui::MapView>(QStringLiteral("grid")); }
    kvo::ui::PictureBox& picture(const QString& name) { return child<kvo::ui::PictureBox>(name); }
    static QString paletteName(int index) {
        return QLatin1String("fe") + QLatin1Char(kvo::tileCharacter(index));
    }
    void clickPalette(int index) {
        QTest::mouseClick(&picture(paletteName(index)), Qt::LeftButton);
    }
    // The middle of a cell in the map view as it is shown now.
    QPoint centreOf(int cell) { return mapView().shownRect(cell).center(); }
    void clickCell(int cell) { QTest::mouseClick(&mapView(), Qt::LeftButton, {}, centreOf(cell)); }
    // The texts of Label1 ... Label4, the current tile's description.
    QStringList tileLabels() {
        QStringList texts;
        for (int k = 1; k <= 4; ++k)
            texts << child<QLabel>(QString("Label%1").arg(k)).text();
        return texts;
    }
    // The picture cell `cell` holds, a null one when it has none.
    kvo::TilePicture cellPicture(int cell) {
        const kvo::TilePicture* held = mapView().cellPicture(cell);
        return held ? *held : kvo::TilePicture();
    }
};
