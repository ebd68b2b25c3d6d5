// First stand-ins for the program icon, the splash and the about picture.
#include "Artwork.h"
#include "Palette.h"

namespace kvo::art {

namespace {
QImage filled(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}
} // namespace

QImage programIcon(int size) { return filled(size, size, kGrass); }
QImage splashPicture() { return filled(339, 189, kWood); }
QImage aboutPicture() { return filled(176, 180, kSkyBlue); }

} // namespace kvo::art
