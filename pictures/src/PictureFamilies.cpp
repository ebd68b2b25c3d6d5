#include "PictureFamilies.h"

#include "MetafilePicture.h"

namespace kvo::pictures::detail {

namespace {

std::string bitmapText() { return "Bitmap image is not valid"; }
std::string iconText() { return "Icon image is not valid"; }
std::string pngText() { return "PNG image is not valid"; }
std::string metafileText() { return "Metafile is not valid"; }

} // namespace

// One family a row, each row's name first: the fuzz build reads the names from here.
const std::vector<PictureFamily>& pictureFamilies() {
    // clang-format off
    static const std::vector<PictureFamily> families{
        {"bmp", "Imagens Bitmaps", {"bmp"}, decodeBitmapShown, wholePreview<decodeBitmap>, bitmapText},
        {"jpg", "Imagens JPEG", {"jpg", "jpeg"}, decodeJpegShown, decodeJpegPreview, jpegBeyondLimitsText},
        {"png", "Imagens PNG", {"png"}, decodePngShown, wholePreview<decodePng>, pngText},
        {"ico", "Ícones", {"ico"}, decodeIconShown, wholePreview<decodeIcon>, iconText},
        {"emf", "Metarquivos avançados", {"emf"}, metafileShown<checkedEnhancedMetafile>,
         metafilePreview<checkedEnhancedMetafile>, metafileText},
        {"wmf", "Metarquivos", {"wmf"}, metafileShown<checkedWindowsMetafile>,
         metafilePreview<checkedWindowsMetafile>, metafileText},
    };
    // clang-format on
    return families;
}

const PictureFamily* pictureFamilyNamed(const std::string& name) {
    for (const PictureFamily& family : pictureFamilies())
        if (name == family.name) return &family;
    return nullptr;
}

} // namespace kvo::pictures::detail
