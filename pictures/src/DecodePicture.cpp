// The build's decoder of a built-in JPEG picture: `kvo-decode-picture IN.jpg OUT.pixels` writes
// the pixels the editor's own decoder gives, kept as DecodedPicture.h says.

#include "DecodedPicture.h"
#include "PictureDecoders.h"

#include "kvo/Errors.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: kvo-decode-picture IN.jpg OUT.pixels\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kvo-decode-picture: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const QByteArray decoded = kvo::pictures::detail::decodedPictureBytes(
            kvo::pictures::detail::decodeJpeg(in.readAll()));
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (out.open(QIODevice::WriteOnly) && out.write(decoded) == decoded.size()) return 0;
        std::fprintf(stderr, "kvo-decode-picture: cannot write %s\n", argv[2]);
    } catch (const kvo::PictureError& error) {
        std::fprintf(stderr, "kvo-decode-picture: %s: %s\n", argv[1], error.what());
    }
    return 1;
}
