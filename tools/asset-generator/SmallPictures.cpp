// First stand-ins for the menu images, glyphs and help picture.
#include "Artwork.h"
#include "Palette.h"

#include <QPainter>

namespace kvo::art {

namespace {
QImage square(int size, QRgb colour) {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(kMagenta);
    QPainter painter(&picture);
    painter.fillRect(2, 2, size - 4, size - 4, QColor(colour));
    return picture;
}
} // namespace

QImage menuImage(int k) { return square(16, qRgb(0, 40 + 20 * k, 64)); }
QImage defaultsGlyph() { return square(16, kGrass); }
QImage applyGlyph() { return square(16, kBlue); }
QImage joinGlyph() { return square(16, kPaper); }
QImage helpHintPicture() { return square(32, kBlue); }

} // namespace kvo::art
