// The build's decoder of built-in pictures, with the editor's own decoders:
//   kvo-decode-picture jpeg IN.jpg OUT     the JPEG's pixels
//   kvo-decode-picture tiles OUTDIR IN.bmp...   for each bitmap, OUTDIR/NAME.tile: what a tile
//                                          keeps of it, its cell and its stretch
// kept as DecodedPicture.h says.

#include "DecodedPicture.h"
#include "PictureDecoders.h"

#include "kvo/Errors.h"
#include "kvo/TilePicture.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

QByteArray contentsOf(const char* path) {
    QFile in(QString::fromLocal8Bit(path));
    if (!in.open(QIODevice::ReadOnly)) throw kvo::PictureError(std::string("cannot read ") + path);
    return in.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw kvo::PictureError("cannot write " + path.toStdString());
}

// As the built-in bitmaps are read at run time.
QByteArray tileBytes(const QByteArray& file) {
    const QImage bitmap = kvo::pictures::detail::readBitmap(file);
    if (bitmap.isNull()) throw kvo::PictureError("not a bitmap");
    const kvo::TilePicture tile(bitmap);
    return kvo::pictures::detail::decodedPictureBytes(tile.cell()) +
           kvo::pictures::detail::decodedPictureBytes(tile.stretched());
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace kvo::pictures::detail;
    try {
        if (argc == 4 && std::strcmp(argv[1], "jpeg") == 0) {
            write(QString::fromLocal8Bit(argv[3]),
                  decodedPictureBytes(decodeJpeg(contentsOf(argv[2]))));
            return 0;
        }
        if (argc >= 3 && std::strcmp(argv[1], "tiles") == 0) {
            for (int k = 3; k < argc; ++k)
                write(QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') +
                          QFileInfo(QString::fromLocal8Bit(argv[k])).completeBaseName() +
                          QStringLiteral(".tile"),
                      tileBytes(contentsOf(argv[k])));
            return 0;
        }
    } catch (const kvo::EditorError& error) {
        std::fprintf(stderr, "kvo-decode-picture: %s\n", error.what());
        return 1;
    }
    std::fputs("usage: kvo-decode-picture jpeg IN.jpg OUT | tiles OUTDIR IN.bmp...\n", stderr);
    return 2;
}
