#pragma once
// The question which map of a joined map file to open: a small fixed window listing the whole
// level, then the n maps from top to bottom, each drawn small with the palette's pictures
// under its name, so that the designer sees which is which. The whole level is chosen at
// first; "Abrir", Return or a double click opens the chosen entry, "Cancelar", Escape or
// closing the window opens none.

#include "prompts/Prompts.h"

#include "kvo/JoinedMap.h"
#include "kvo/TileCatalogue.h"
#include "kvo/TilePalette.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QListWidget;

namespace kvo::ui {

class JoinedMapChooser : public QDialog {
    Q_OBJECT
public:
    explicit JoinedMapChooser(const JoinedMapChoice& choice, QWidget* parent = nullptr);

    // The number 1 ... n of the map chosen now, or Prompts::kWholeLevel.
    int chosenMap() const;
    // Shows the chooser modally: the map chosen, or nothing when it was cancelled.
    std::optional<int> ask();

private:
    QListWidget* maps_ = nullptr;
};

// The cells of each tile kind as a map drawn small shows them with `palette`'s pictures, each
// drawn when first asked for.
class SmallCells {
public:
    explicit SmallCells(const kvo::TilePalette& palette);
    const QImage& of(int tile);

private:
    const kvo::TilePalette& palette_;
    std::array<QImage, kvo::kTileKindCount> cells_;
};

// The map in cells 1 ... 500 of `grid` as the map view draws it, a quarter of its size.
QImage smallMapPicture(const kvo::MapGrid& grid, SmallCells& cells);

// The maps drawn small side by side, made as wide as one of them: the whole level.
QImage smallLevelPicture(const QList<QImage>& maps);

// What the chooser offers for the joined map `joined` read from `path`: each of its maps drawn
// small with `palette`'s pictures, and all of them side by side.
JoinedMapChoice joinedMapChoice(const std::string& path, const kvo::JoinedMap& joined,
                                const kvo::TilePalette& palette);

} // namespace kvo::ui
