#include "DecodedPicture.h"

#include <QtEndian>

namespace kvo::pictures::detail {
namespace {

constexpr qsizetype kHeaderSize = 12;

quint32 fieldAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

QByteArray decodedPictureBytes(const QImage& picture) {
    QByteArray bytes(kHeaderSize, '\0');
    qToLittleEndian<quint32>(quint32(picture.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(picture.height()), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(picture.format()), bytes.data() + 8);
    for (int y = 0; y < picture.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)),
                     qsizetype(picture.width()) * 4);
    return bytes;
}

QSize decodedPictureSize(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize) return {};
    return QSize(int(fieldAt(bytes, 0)), int(fieldAt(bytes, 4)));
}

std::vector<QImage> decodedPictures(const QByteArray& bytes) {
    std::vector<QImage> pictures;
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.size() - at < kHeaderSize) return {};
        const qint64 width = fieldAt(bytes, at), height = fieldAt(bytes, at + 4);
        const auto format = QImage::Format(fieldAt(bytes, at + 8));
        const qint64 rowBytes = width * 4;
        if (width <= 0 || height <= 0 || bytes.size() - at - kHeaderSize < rowBytes * height)
            return {};
        pictures.emplace_back(reinterpret_cast<const uchar*>(bytes.constData() + at + kHeaderSize),
                              int(width), int(height), qsizetype(rowBytes), format);
        at += kHeaderSize + rowBytes * height;
    }
    return pictures;
}

} // namespace kvo::pictures::detail
