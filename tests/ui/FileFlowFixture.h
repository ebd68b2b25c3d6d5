#pragma once
// The editor with map files in a folder of their own: menu items triggered by name, the
// prompts shown as one log in order, the caption, "Salvar", the settings file and the view.

#include "EditorFixture.h"

#include "kvo/MapFile.h"

#include <QAction>

#include <sys/stat.h>
#include <utime.h>

class FileFlowFixture : public EditorFixture {
protected:
    using EditorFixture::EditorFixture;

    TempFolder maps;

    using Kind = kvo::ui::ShownPrompt::Kind;

    const kvo::ui::CurrentFile& currentFile() { return document().currentFile(); }
    QAction& item(const QString& name) { return child<QAction>(name); }
    void trigger(const QString& name) { item(name).trigger(); }
    bool saveEnabled() { return item("menusave").isEnabled(); }
    QString caption() { return mainWindow().windowTitle(); }
    static QString captionFor(const QString& path) {
        return QString::fromUtf8("Map Editor   Arquivo atual: ") + path;
    }

    // Every prompt in order: "message: text", "confirm: text", "error: text", "open", "save" or
    // "choose 1 of n: file" (the question which map of a joined map file to open) or "game
    // parameters".
    QStringList shownLog() {
        QStringList log;
        for (const kvo::ui::ShownPrompt& p : prompts.shown()) {
            switch (p.kind) {
            case Kind::Message:
                log << "message: " + p.text;
                break;
            case Kind::Confirmation:
                log << "confirm: " + p.text;
                break;
            case Kind::Error:
                log << "error: " + p.text;
                break;
            case Kind::FileDialog:
                log << (p.dialog.mode == kvo::ui::FileDialog::Mode::Open ? "open" : "save");
                break;
            case Kind::JoinedMapChoice:
                log << QString("choose 1 of %1: %2").arg(p.maps.size()).arg(p.text);
                break;
            case Kind::GameParameters:
                log << "game parameters";
                break;
            }
        }
        return log;
    }

    // A map file of 510 bytes with every cell `tile` (a tile character), plus `tail`.
    std::string writeMap(const std::string& name, char tile, const std::string& tail = {}) {
        std::string text;
        for (int row = 0; row < kvo::MapSize::kRows; ++row)
            text += std::string(kvo::MapSize::kMapColumns, tile) + '*';
        return maps.write(name, text + tail);
    }
    static std::string mapText(char tile) {
        kvo::MapGrid grid;
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            grid.setTile(cell, kvo::tileIndexOfCharacter(tile));
        return kvo::mapFileText(grid);
    }
    // Paints `cells` with tile `tool`, which marks the map modified.
    void paint(int tool, std::initializer_list<int> cells) {
        clickPalette(tool);
        for (int cell : cells)
            clickCell(cell);
    }

    std::string settingsPath() { return programDir.file("config"); }
    std::string settingsText() { return readBytes(settingsPath()); }
    bool settingsExist() { return std::filesystem::exists(settingsPath()); }
    // The settings file with section "RECENTES" holding `paths`, as a store writes it.
    void writeRecent(const std::vector<std::string>& paths) {
        programDir.write("config", recentSection(paths));
    }
    static std::string recentSection(const std::vector<std::string>& paths) {
        std::string text = "[RECENTES]\r\n";
        for (std::size_t i = 0; i < 5; ++i)
            text += std::to_string(i) + "=" + (i < paths.size() ? paths[i] : "") + "\r\n";
        return text;
    }
    // Dates the settings file back to 1 January 2000, so that any later write shows.
    void backdateSettings() {
        const utimbuf old{946684800, 946684800};
        ASSERT_EQ(utime(settingsPath().c_str(), &old), 0);
    }
    bool settingsWrittenSinceBackdated() {
        struct stat st {};
        return ::stat(settingsPath().c_str(), &st) == 0 && st.st_mtime != 946684800;
    }

    // The captions of the recent file items that show, in slot order.
    QStringList shownRecentItems() {
        QStringList shown;
        for (int k = 0; k < 5; ++k) {
            QAction& rec = item(QString("REC%1").arg(k));
            shown << (rec.isVisible() ? rec.text() : QString("(hidden)"));
        }
        return shown;
    }

    // Whether every cell shows the palette picture of tile character `tile`.
    bool viewShowsEveryCellAs(char tile) {
        const kvo::TilePicture expected =
            picture(paletteName(kvo::tileIndexOfCharacter(tile))).picture();
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            if (cellPicture(cell) != expected) return false;
        return true;
    }
    bool gridHoldsEveryCellAs(char tile) {
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            if (grid().cellChars()[cell] != tile ||
                grid().cellCodes()[cell] != kvo::tileIndexOfCharacter(tile))
                return false;
        return true;
    }
};
