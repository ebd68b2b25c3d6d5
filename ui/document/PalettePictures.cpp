#include "document/PalettePictures.h"

#include "document/MapDocument.h"

namespace kvo::ui {

PalettePictures::PalettePictures(const MapDocument& document)
    : currentTilePicture_(palette_.picture(document.currentTile())) {
    connect(&document, &MapDocument::tileChosen, this,
            [this](int index) { setCurrentTilePicture(picture(index)); });
}

void PalettePictures::setPicture(int index, const kvo::TilePicture& picture) {
    palette_.setPicture(index, picture);
    emit pictureChanged(index);
}

void PalettePictures::setCurrentTilePicture(const kvo::TilePicture& picture) {
    currentTilePicture_ = picture;
    emit currentTilePictureChanged();
}

} // namespace kvo::ui
