// Every built-in picture keeps the conventions the views rely on.
#include "kvo/BuiltinPictures.h"

#include <gtest/gtest.h>

namespace {

using namespace kvo::pictures;

TEST(BuiltinPictures, TilePicturesAre32By33WithAMagentaBottomRow) {
    for (int i = 0; i < 17; ++i) {
        for (const QImage& picture : {defaultTilePicture(i), paletteTilePicture(i)}) {
            ASSERT_EQ(picture.size(), QSize(32, 33)) << "tile " << i;
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(picture.pixel(x, 32), qRgb(255, 0, 255)) << "tile " << i << " x " << x;
        }
    }
}

} // namespace
