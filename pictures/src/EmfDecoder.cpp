// Enhanced metafiles: libemf2svg turns the records into SVG, which QtSvg draws on a transparent
// picture. The picture's size comes from the header's frame, at 96 pixels an inch.
#include "ByteFields.h"
#include "EmfRecords.h"
#include "MetafilePicture.h"
#include "PaintCost.h"
#include "PictureDecoders.h"

#include "kvo/Errors.h"
#include "kvo/LibraryOnDemand.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <emf2svg.h>

namespace kvo::pictures::detail {

namespace {

constexpr qsizetype kHeaderSize = 88; // up to szlMillimeters
constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
// Zeros after the records, for a last record shorter than the structure its type names.
constexpr qsizetype kReadPadding = 4096;
constexpr double kPixelsPerInch = 96.0;
constexpr double kHundredthsMmPerInch = 2540.0;
constexpr char kMetafileText[] = "Metafile is not valid";

struct Rect {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

Rect rectAt(const QByteArray& bytes, qsizetype at) {
    return {double(signed32(bytes, at)), double(signed32(bytes, at + 4)),
            double(signed32(bytes, at + 8)), double(signed32(bytes, at + 12))};
}

// Where the converted drawing goes: libemf2svg writes reference-device pixels counted from
// the bounds' corner; the picture shows the frame (hundredths of a millimetre).
struct Placement {
    QSize pictureSize;
    double scaleX = 1, scaleY = 1; // picture pixels per device pixel
    QPointF offset;                // the bounds' corner in the picture
};

[[noreturn]] void refuse() { throw PictureError(kMetafileText); }

// Throws for a frame (or bounds) of no picture's size or beyond the limit, and for a scale
// that is not finite.
Placement placementOf(const QByteArray& bytes) {
    Placement placement;
    const Rect bounds = rectAt(bytes, 8), frame = rectAt(bytes, 24);
    const double deviceWidth = signed32(bytes, 72), deviceHeight = signed32(bytes, 76);
    const double millimetresWide = signed32(bytes, 80), millimetresHigh = signed32(bytes, 84);
    if (frame.width() <= 0 || frame.height() <= 0) { // no frame: the bounds, in device pixels
        const std::int64_t width = std::int64_t(bounds.width()) + 1,
                           height = std::int64_t(bounds.height()) + 1;
        checkPictureSize(kMetafileText, width, height);
        placement.pictureSize = QSize(int(width), int(height));
        return placement;
    }
    const double width = std::round(frame.width() * kPixelsPerInch / kHundredthsMmPerInch);
    const double height = std::round(frame.height() * kPixelsPerInch / kHundredthsMmPerInch);
    checkPictureSize(kMetafileText, std::int64_t(width), std::int64_t(height));
    placement.pictureSize = QSize(int(width), int(height));
    // Device pixels per hundredth of a millimetre; a header without a sane device is taken
    // as 96 pixels an inch.
    const bool saneDevice =
        deviceWidth > 0 && deviceHeight > 0 && millimetresWide > 0 && millimetresHigh > 0;
    const double perHundredthX =
        saneDevice ? deviceWidth / (millimetresWide * 100) : kPixelsPerInch / kHundredthsMmPerInch;
    const double perHundredthY =
        saneDevice ? deviceHeight / (millimetresHigh * 100) : kPixelsPerInch / kHundredthsMmPerInch;
    placement.scaleX = width / (frame.width() * perHundredthX);
    placement.scaleY = height / (frame.height() * perHundredthY);
    placement.offset = QPointF((bounds.left - frame.left * perHundredthX) * placement.scaleX,
                               (bounds.top - frame.top * perHundredthY) * placement.scaleY);
    if (!std::isfinite(placement.scaleX) || !std::isfinite(placement.scaleY)) refuse();
    return placement;
}

QByteArray withoutText(const QByteArray& svg) {
    const QRegularExpression text(QStringLiteral("<text\\b[^>]*/>|<text\\b.*?</text>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(svg).remove(text).toUtf8();
}

struct FreeMemory {
    void operator()(char* text) const { std::free(text); }
};

// libemf2svg's one function, loaded with the first enhanced metafile.
decltype(&emf2svg) converter() {
    static LibraryOnDemand library(KVO_LIBEMF2SVG_SONAME);
    static const decltype(&emf2svg) convert = KVO_ON_DEMAND(library, emf2svg);
    return convert;
}

QByteArray toSvg(const QByteArray& bytes) {
    QByteArray input =
        bytes + QByteArray(kReadPadding, '\0'); // a mutable buffer, as libemf2svg takes
    generatorOptions options{};
    char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* out = nullptr;
    std::size_t length = 0;
    const int converted =
        converter()(input.data(), static_cast<std::size_t>(bytes.size()), &out, &length, &options);
    const std::unique_ptr<char, FreeMemory> owned(
        out); // freed on failure too: it may hold a partial SVG
    if (!converted || !out) return {};
    QByteArray svg(out, static_cast<qsizetype>(length));
    // Embedded bitmaps are drawn pixel for pixel, not smoothed.
    svg.replace("<image ", "<image image-rendering=\"optimizeSpeed\" ");
    // Text needs Qt's font database, which only exists beside an application object (QtSvg
    // aborts without one); then the text is left out.
    return qGuiApp ? svg : withoutText(svg);
}

} // namespace

// The metafile with its header, its records and what drawing it would cost checked, and its
// records converted.
Metafile checkedEnhancedMetafile(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize || std::uint32_t(signed32(bytes, 0)) != kHeaderRecord ||
        std::uint32_t(signed32(bytes, 40)) != kSignature)
        refuse();
    const std::optional<QByteArray> records = checkedForConverter(bytes);
    if (!records) refuse();
    const Placement placement = placementOf(bytes);
    const QByteArray svg = toSvg(*records);
    if (svg.isEmpty()) refuse();
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (!renderer->isValid()) refuse();
    const QSizeF drawn = renderer->viewBoxF().size();
    const QRectF target(placement.offset, QSizeF(drawn.width() * placement.scaleX,
                                                 drawn.height() * placement.scaleY));
    const auto draw = [renderer, target](QPaintDevice& device, const QTransform& view) {
        QPainter painter(&device);
        painter.setTransform(view);
        renderer->render(&painter, target);
        return true;
    };
    PaintCostCounter cost(placement.pictureSize);
    draw(cost, QTransform());
    if (!cost.withinBudget()) refuse();
    return {placement.pictureSize, draw};
}

} // namespace kvo::pictures::detail
