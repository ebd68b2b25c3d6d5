// Feeds arbitrary bytes to one picture family's decoders (the family named when the target is
// built, from the table of PictureFamilies.h), for
// what a tile shows of the picture and for the open-picture dialog's preview, as the editor
// decodes them, and checks what it may give back: parts of their sizes and a preview within its
// bounds of a picture within the pixel limit, or the family's own text.

#include "PictureFamilies.h"
#include "kvo/Errors.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace kvo::pictures::detail;

// The family this target feeds, named when it is built (fuzz/CMakeLists.txt).
const PictureFamily& family() {
    static const PictureFamily* const named = pictureFamilyNamed(KVO_FUZZ_FAMILY);
    if (!named) std::abort();
    return *named;
}

// `text` without the number it ends with: "JPEG error #" of "JPEG error #42".
std::string withoutNumber(const std::string& text) {
    return text.substr(0, text.find_last_not_of("0123456789") + 1);
}

// The family's text, the code of a library's message in it being any number.
bool isFamilyText(const std::string& text) {
    const std::string own = family().text();
    if (text == own) return true;
    return withoutNumber(own) != own && withoutNumber(text) == withoutNumber(own) &&
           withoutNumber(text) != text;
}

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
        [&](const QByteArray& in) { return family().decodePreview(in, bounds); },
        [&](const kvo::PicturePreview& preview) {
            return !preview.picture.isNull() && preview.picture.width() <= bounds.width() &&
                   preview.picture.height() <= bounds.height() &&
                   withinPictureLimit(preview.size.width(), preview.size.height());
        },
        bytes);
    expectPictureOrRefusal(
        family().decodeShown,
        [](const kvo::TilePicture& picture) {
            return withinCell(picture.cell()) &&
                   picture.stretched().size() == kvo::kStretchedPictureSize;
        },
        bytes);
    return 0;
}
