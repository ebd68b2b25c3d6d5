#include "DecodedPicture.h"

#include <QtEndian>

namespace kvo::pictures::detail {
namespace {

constexpr qsizetype kHeaderSize = 8;

} // namespace

QByteArray decodedPictureBytes(const QImage& picture) {
    const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(kHeaderSize, '\0');
    qToLittleEndian<quint32>(quint32(rows.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(rows.height()), bytes.data() + 4);
    for (int y = 0; y < rows.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)),
                     qsizetype(rows.width()) * 4);
    return bytes;
}

QSize decodedPictureSize(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize) return {};
    return QSize(int(qFromLittleEndian<quint32>(bytes.constData())),
                 int(qFromLittleEndian<quint32>(bytes.constData() + 4)));
}

QImage decodedPicture(const QByteArray& bytes) {
    const QSize size = decodedPictureSize(bytes);
    if (size.isEmpty() || bytes.size() != kHeaderSize + qsizetype(size.width()) * size.height() * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(bytes.constData() + kHeaderSize), size.width(),
                  size.height(), size.width() * 4, QImage::Format_RGB32);
}

} // namespace kvo::pictures::detail
