// The program icon decodes each shipped size only when asked; what it gives must be the
// shipped pictures.

#include "kvo/BuiltinPictures.h"

#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, GivesEveryShippedSizeAndScalesBetweenThem) {
    const QIcon icon = kvo::pictures::programIcon();
    QList<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        sizes.append(QSize(side, side));
        const QImage shipped(QStringLiteral(":/kvo/assets/icon-%1.png").arg(side));
        EXPECT_EQ(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_RGB32),
                  shipped.convertToFormat(QImage::Format_RGB32))
            << side;
    }
    EXPECT_EQ(icon.availableSizes(), sizes);
    EXPECT_EQ(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20)); // from the 24-px picture
    EXPECT_EQ(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256));
}

} // namespace
