// Stand-in picture loader: bitmaps through Qt's reader, every other extension refused. The
// full loader with its five decoders replaces this file.
#include "kvo/PictureFile.h"

#include "kvo/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace kvo {

QImage loadPictureFile(const std::string& path) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const QString extension = QFileInfo(name).suffix();
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        throw PictureError("Unknown picture file extension (." + extension.toStdString() + ")");
    QFile file(name);
    if (QFileInfo(name).isDir() || !file.open(QIODevice::ReadOnly))
        throw PictureError("Cannot open file " + path);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) throw PictureError("Bitmap image is not valid");
    return picture;
}

} // namespace kvo
