// Feeds arbitrary bytes to one picture family's decoder (picked when the target is built) and
// checks what it may give back: a picture within the pixel limit, or its family's own text.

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
constexpr auto kDecode = decodeBitmap;
bool isFamilyText(const std::string& text) { return text == "Bitmap image is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_jpg)
constexpr auto kDecode = decodeJpeg;
bool isFamilyText(const std::string& text) {
    const std::string prefix = "JPEG error #";
    return text.size() > prefix.size() && text.rfind(prefix, 0) == 0 &&
           text.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}
#elif defined(KVO_FUZZ_FORMAT_ico)
constexpr auto kDecode = decodeIcon;
bool isFamilyText(const std::string& text) { return text == "Icon image is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_emf)
constexpr auto kDecode = decodeEnhancedMetafile;
bool isFamilyText(const std::string& text) { return text == "Metafile is not valid"; }
#elif defined(KVO_FUZZ_FORMAT_wmf)
constexpr auto kDecode = decodeWindowsMetafile;
bool isFamilyText(const std::string& text) { return text == "Metafile is not valid"; }
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage picture = kDecode(bytes);
        if (picture.isNull() || !withinPictureLimit(picture.width(), picture.height()))
            std::abort();
    } catch (const kvo::PictureError& error) {
        if (!isFamilyText(error.what())) std::abort();
    }
    return 0;
}
