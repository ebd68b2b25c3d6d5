// Feeds arbitrary bytes to one picture family's decoder (picked when the target is built), for
// what a tile shows of the picture and for the open-picture dialog's preview, as the editor
// decodes them, and checks what it may give back: parts of their sizes and a preview within its
// bounds of a picture within the pixel limit, or the family's own text.

#include "PictureDecoders.h"
#include "kvo/Errors.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace kvo::pictures::detail;

#if defined(KVO_FUZZ_FORMAT_bmp)
constexpr auto kDecodeShown = decodeBitmapShown;
constexpr auto kDecodePreview = wholePreview<decodeBitmap>;
bool isFamilyText(const std::string& text) { return text == "Bitmap image is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_jpg)
constexpr auto kDecodeShown = decodeJpegShown;
constexpr auto kDecodePreview = decodeJpegPreview;
bool isFamilyText(const std::string& text) {
    const std::string prefix = "JPEG error #";
    return text.size() > prefix.size() && text.rfind(prefix, 0) == 0 &&
           text.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}
#elif defined(KVO_FUZZ_FORMAT_ico)
constexpr auto kDecodeShown = decodeIconShown;
constexpr auto kDecodePreview = wholePreview<decodeIcon>;
bool isFamilyText(const std::string& text) { return text == "Icon image is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_png)
constexpr auto kDecodeShown = decodePngShown;
constexpr auto kDecodePreview = wholePreview<decodePng>;
bool isFamilyText(const std::string& text) { return text == "PNG image is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_emf)
constexpr auto kDecodeShown = decodeEnhancedMetafileShown;
constexpr auto kDecodePreview = decodeEnhancedMetafilePreview;
bool isFamilyText(const std::string& text) { return text == "Metafile is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_wmf)
constexpr auto kDecodeShown = decodeWindowsMetafileShown;
constexpr auto kDecodePreview = decodeWindowsMetafilePreview;
bool isFamilyText(const std::string& text) { return text == "Metafile is not valid"; }
#endif

// The family's text, alone or followed by why a picture is refused for its size.
bool isRefusal(const std::string& text) {
    const std::string::size_type reason = text.find(": the picture is too large (");
    return isFamilyText(reason == std::string::npos ? text : text.substr(0, reason));
}

bool withinCell(const QImage& part) {
    return !part.isNull() && part.width() <= kvo::kCellPictureSize.width() &&
           part.height() <= kvo::kCellPictureSize.height();
}

template <typename Decode, typename Check>
void expectPictureOrRefusal(Decode decode, Check check, const QByteArray& bytes) {
    try {
        if (!check(decode(bytes))) std::abort();
    } catch (const kvo::PictureError& error) {
        if (!isRefusal(error.what())) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QSize bounds(128, 128);
    expectPictureOrRefusal(
        [&](const QByteArray& in) { return kDecodePreview(in, bounds); },
        [&](const kvo::PicturePreview& preview) {
            return !preview.picture.isNull() && preview.picture.width() <= bounds.width() &&
                   preview.picture.height() <= bounds.height() &&
                   withinPictureLimit(preview.size.width(), preview.size.height());
        },
        bytes);
    expectPictureOrRefusal(
        kDecodeShown,
        [](const kvo::TilePicture& picture) {
            return withinCell(picture.cell()) &&
                   picture.stretched().size() == kvo::kStretchedPictureSize;
        },
        bytes);
    return 0;
}
