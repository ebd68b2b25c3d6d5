#pragma once
// The palette's tile pictures in the editor, one per tile kind (what the palette shows and every
// map cell of that kind is drawn with), and the picture the current tile shows beside the
// palette: a copy, taken when the tile was chosen, that a later change of the palette's picture
// does not reach. Each change is signalled.

#include "kvo/TilePalette.h"

#include <QObject>

namespace kvo::ui {

class MapDocument;

class PalettePictures : public QObject {
    Q_OBJECT
public:
    // The current tile's picture follows each tile chosen in `document`.
    explicit PalettePictures(const MapDocument& document);

    const kvo::TilePalette& palette() const { return palette_; }
    const kvo::TilePicture& picture(int index) const { return palette_.picture(index); }
    void setPicture(int index, const kvo::TilePicture& picture);

    const kvo::TilePicture& currentTilePicture() const { return currentTilePicture_; }
    void setCurrentTilePicture(const kvo::TilePicture& picture);

signals:
    void pictureChanged(int index);
    void currentTilePictureChanged();

private:
    kvo::TilePalette palette_ = kvo::TilePalette::startingPictures();
    kvo::TilePicture currentTilePicture_;
};

} // namespace kvo::ui
