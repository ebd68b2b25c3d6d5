// Bitmaps, icons and PNG pictures through Qt's own readers, with the format fixed by the
// extension (no content sniffing) and the claimed size checked before anything is decoded.
#include "ByteFields.h"
#include "PictureDecoders.h"

#include "kvo/Errors.h"

#include <QBuffer>
#include <QImageReader>

namespace kvo::pictures::detail {

namespace {

struct BitmapHeader {
    std::int64_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative for rows stored top-down
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
};

constexpr std::uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
constexpr qsizetype kFileHeaderSize = 14;

// The file header and the size fields of the info header that follows it (the 12-byte OS/2
// form or one of the Windows forms of 16 bytes and more), or false when they are not there.
bool parseBitmapHeader(const QByteArray& bytes, BitmapHeader& header) {
    if (bytes.size() < kFileHeaderSize + 16 || !bytes.startsWith("BM")) return false;
    header.pixelOffset = little32(bytes, 10);
    const std::uint32_t infoSize = little32(bytes, 14);
    if (infoSize == 12) {
        header.width = little16(bytes, 18);
        header.height = little16(bytes, 20);
        header.bitsPerPixel = little16(bytes, 24);
        return true;
    }
    if (infoSize < 16) return false;
    header.width = static_cast<std::int32_t>(little32(bytes, 18));
    header.height = static_cast<std::int32_t>(little32(bytes, 22));
    header.bitsPerPixel = little16(bytes, 28);
    header.compression =
        infoSize >= 20 && bytes.size() >= kFileHeaderSize + 20 ? little32(bytes, 30) : 0;
    return true;
}

// Qt reads an uncompressed bitmap cut short in its pixel data without a complaint (the missing
// rows are garbage), so its length is checked against what the header claims.
bool pixelDataComplete(const QByteArray& bytes, const BitmapHeader& header) {
    if (header.compression != kUncompressed && header.compression != kBitFields &&
        header.compression != kAlphaBitFields)
        return true; // run-length data has no fixed length; Qt checks it while decoding
    const std::int64_t stride = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    return header.pixelOffset + stride * rows <= bytes.size();
}

// The common 24-bit uncompressed bitmap is read here directly: finding Qt's reader costs more
// (its first use scans the image-format plugins) than decoding a small bitmap.
QImage read24BitRows(const QByteArray& bytes, const BitmapHeader& header) {
    const bool topDown = header.height < 0;
    const int width = static_cast<int>(header.width);
    const int rows = static_cast<int>(topDown ? -header.height : header.height);
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const auto* pixels =
        reinterpret_cast<const unsigned char*>(bytes.constData()) + header.pixelOffset;
    for (int y = 0; y < rows; ++y) {
        const unsigned char* in = pixels + stride * (topDown ? y : rows - 1 - y);
        // bits() once: scanLine() on a non-const image checks for sharing on every call.
        auto* out = reinterpret_cast<QRgb*>(image.bits() + y * image.bytesPerLine());
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

constexpr char kBitmapText[] = "Bitmap image is not valid";
constexpr char kIconText[] = "Icon image is not valid";
constexpr char kPngText[] = "PNG image is not valid";

// Qt's readers refuse a picture whose decoded size passes an allocation limit of their own,
// one for the whole program (128 MB in Qt 6.4, counting at least 32 bits a pixel: 2^25
// pixels), below this program's limit. For one read it is raised to what a picture at this
// program's limit takes in the widest form Qt decodes into (64 bits a pixel, a PNG of 16 bits
// a channel), and put back after: the program reads pictures on one thread only.
class QtAllocationLimitRaised {
public:
    QtAllocationLimitRaised() : earlier_(QImageReader::allocationLimit()) {
        if (earlier_ > 0 && earlier_ < kRaisedMegabytes)
            QImageReader::setAllocationLimit(kRaisedMegabytes);
    }
    ~QtAllocationLimitRaised() { QImageReader::setAllocationLimit(earlier_); }
    QtAllocationLimitRaised(const QtAllocationLimitRaised&) = delete;
    QtAllocationLimitRaised& operator=(const QtAllocationLimitRaised&) = delete;

private:
    static constexpr int kRaisedMegabytes = int(kMaxPicturePixels * 8 >> 20);
    int earlier_;
};

// Reads `bytes` with Qt's reader of `format`, fixed (no content sniffing), into the image
// format Qt picks; throws `familyText`, saying so when the picture, of the size the file
// `claims` (or Qt's reader finds), is beyond the limit. A size that the reader could not tell
// beforehand is checked on the picture read.
QImage readWithQt(const QByteArray& bytes, const char* format, const char* familyText,
                  QSize claims = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize claimed = claims.isValid() ? claims : reader.size();
    if (claimed.width() > 0 && claimed.height() > 0)
        checkPictureSize(familyText, claimed.width(), claimed.height());
    QImage image;
    {
        const QtAllocationLimitRaised raised;
        image = reader.read();
    }
    if (image.isNull()) throw PictureError(familyText);
    checkPictureSize(familyText, image.width(), image.height());
    return image;
}

// The size the first image of an icon file claims in its own header, a PNG's or a bitmap's
// (whose height counts the mask too), or none; Qt's reader gives the directory's, at most
// 256 x 256, and reads the image at the size its header claims.
QSize iconClaimedSize(const QByteArray& bytes) {
    constexpr qsizetype kDirectory = 6, kEntry = 16;
    if (bytes.size() < kDirectory + kEntry) return {};
    const std::int64_t image = little32(bytes, kDirectory + 12);
    if (image < 0 || image + 24 > bytes.size()) return {};
    const QByteArray header = bytes.mid(qsizetype(image), 24);
    if (header.startsWith("\x89PNG")) return QSize(int(big32(header, 16)), int(big32(header, 20)));
    if (little32(header, 0) != 40) return {};
    return QSize(int(little32(header, 4)), int(std::int32_t(little32(header, 8)) / 2));
}

// The bitmap in the image format it was read into.
QImage readBitmapFile(const QByteArray& bytes) {
    BitmapHeader header;
    if (!parseBitmapHeader(bytes, header)) throw PictureError(kBitmapText);
    if (header.bitsPerPixel <= 0 || header.bitsPerPixel > 32) throw PictureError(kBitmapText);
    checkPictureSize(kBitmapText, header.width, header.height < 0 ? -header.height : header.height);
    if (!pixelDataComplete(bytes, header)) throw PictureError(kBitmapText);
    QImage image = header.bitsPerPixel == 24 && header.compression == kUncompressed
                       ? read24BitRows(bytes, header)
                       : readWithQt(bytes, "bmp", kBitmapText);
    if (image.isNull()) throw PictureError(kBitmapText);
    return image;
}

// The PNG signature and chunks that follow each other to the end chunk: libpng stops, and
// reports on standard error, at a file that is no PNG or is cut short.
QImage readPngFile(const QByteArray& bytes) {
    constexpr qsizetype kChunkFrame = 12; // length, type, then the data and its CRC
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n")) throw PictureError(kPngText);
    for (qsizetype at = 8; at + kChunkFrame <= bytes.size();) {
        const std::int64_t next = at + kChunkFrame + std::int64_t(big32(bytes, at));
        if (next > bytes.size()) break;
        if (bytes.mid(at + 4, 4) == "IEND") return readWithQt(bytes, "png", kPngText);
        at = qsizetype(next);
    }
    throw PictureError(kPngText);
}

} // namespace

QImage readBitmap(const QByteArray& bytes) {
    try {
        return decodeBitmap(bytes);
    } catch (const PictureError&) {
        return {};
    }
}

// A bitmap is opaque whatever its fourth byte holds: its bottom-left colour keys it.
QImage decodeBitmap(const QByteArray& bytes) {
    return readBitmapFile(bytes).convertToFormat(QImage::Format_RGB32);
}

TilePicture decodeBitmapShown(const QByteArray& bytes) {
    return TilePicture(readBitmapFile(bytes), Transparency::BottomLeftKey);
}

QImage decodeIcon(const QByteArray& bytes) {
    return readWithQt(bytes, "ico", kIconText, iconClaimedSize(bytes))
        .convertToFormat(QImage::Format_ARGB32);
}

TilePicture decodeIconShown(const QByteArray& bytes) {
    return TilePicture(readWithQt(bytes, "ico", kIconText, iconClaimedSize(bytes)),
                       Transparency::OwnAlpha);
}

QImage decodePng(const QByteArray& bytes) {
    return readPngFile(bytes).convertToFormat(QImage::Format_ARGB32);
}

TilePicture decodePngShown(const QByteArray& bytes) {
    return TilePicture(readPngFile(bytes), Transparency::OwnAlpha);
}

} // namespace kvo::pictures::detail
