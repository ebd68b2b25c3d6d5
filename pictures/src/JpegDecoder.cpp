// JPEG pictures through libjpeg's 6b interface. libjpeg reports a fatal error by calling
// error_exit, which jumps back here; its warnings (a file cut short among them) are tolerated
// as libjpeg tolerates them by default, and only counted, not printed.
#include "PictureDecoders.h"

#include "kvo/Errors.h"
#include "kvo/LibraryOnDemand.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace kvo::pictures::detail {

namespace {

// libjpeg's functions, loaded with the first JPEG.
struct Libjpeg {
    LibraryOnDemand library{KVO_LIBJPEG_SONAME};
    decltype(&jpeg_std_error) stdError = KVO_ON_DEMAND(library, jpeg_std_error);
    decltype(&jpeg_CreateDecompress) createDecompress =
        KVO_ON_DEMAND(library, jpeg_CreateDecompress);
    decltype(&jpeg_destroy_decompress) destroyDecompress =
        KVO_ON_DEMAND(library, jpeg_destroy_decompress);
    decltype(&jpeg_mem_src) memorySource = KVO_ON_DEMAND(library, jpeg_mem_src);
    decltype(&jpeg_read_header) readHeader = KVO_ON_DEMAND(library, jpeg_read_header);
    decltype(&jpeg_start_decompress) startDecompress =
        KVO_ON_DEMAND(library, jpeg_start_decompress);
    decltype(&jpeg_crop_scanline) cropScanline = KVO_ON_DEMAND(library, jpeg_crop_scanline);
    decltype(&jpeg_read_scanlines) readScanlines = KVO_ON_DEMAND(library, jpeg_read_scanlines);
    decltype(&jpeg_skip_scanlines) skipScanlines = KVO_ON_DEMAND(library, jpeg_skip_scanlines);
};

const Libjpeg& libjpeg() {
    static const Libjpeg functions;
    return functions;
}

void createDecompress(jpeg_decompress_struct& info) {
    libjpeg().createDecompress(&info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
}

// A real progressive picture has about ten scans; a crafted one can hold thousands, each of
// which walks the whole picture again.
constexpr int kMaxScans = 100;
// libjpeg's own working memory (the whole-picture coefficients of a progressive picture).
constexpr long kMaxWorkingMemory = 512L << 20;

struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf fatal{};
    bool endlessScans = false;
    QImage image;   // the rows read
    QImage lastRow; // the last row, where a pass asks for it beyond the rows read
};

Decoding& decodingOf(j_common_ptr info) { return *static_cast<Decoding*>(info->client_data); }

void jumpOnFatalError(j_common_ptr info) { std::longjmp(decodingOf(info).fatal, 1); }

[[noreturn]] void fail(Decoding& d, int code) {
    d.errors.msg_code = code;
    std::longjmp(d.fatal, 1);
}

void printNothing(j_common_ptr) {}

void stopEndlessScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        decodingOf(info).endlessScans = true;
        fail(decodingOf(info), JERR_IMAGE_TOO_BIG);
    }
}

// The byte order of QImage::Format_RGB32's 0xffRRGGBB words in memory.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool isCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Adobe's CMYK JPEGs store the inks inverted; both forms become RGB the simple way.
void convertCmykRows(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto* ink = reinterpret_cast<const unsigned char*>(&line[x]);
            int c = ink[0], m = ink[1], ye = ink[2], k = ink[3];
            if (!inverted) c = 255 - c, m = 255 - m, ye = 255 - ye, k = 255 - k;
            line[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
        }
    }
}

// What one decoding pass reads.
struct Pass {
    int scaleDenominator = 1; // libjpeg decodes at 1/1, 1/2, 1/4 or 1/8 of the size
    int columns = 0;          // at least the first this many columns; 0 for all
    int rows = 0;             // the first this many rows; 0 for all
    bool lastRow = false;     // and the last row as well
};

// An image of `width` x `height` in `d`, or libjpeg's out-of-memory error.
QImage rowsFor(Decoding& d, JDIMENSION width, JDIMENSION height) {
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) fail(d, JERR_OUT_OF_MEMORY);
    return image;
}

void readRows(Decoding& d, QImage& image, int rows) {
    for (int y = 0; y < rows; ++y) {
        JSAMPROW row = image.scanLine(y);
        libjpeg().readScanlines(&d.info, &row, 1);
    }
}

// Fills `d.image` (and `d.lastRow`) as `pass` asks; returns 0 or the message code of libjpeg's
// fatal error. Nothing here owns a resource across the jump: the state lives in `d`, made
// before setjmp.
int decodeInto(Decoding& d, const QByteArray& bytes, const Pass& pass) {
    if (setjmp(d.fatal)) {
        libjpeg().destroyDecompress(&d.info);
        return d.errors.msg_code;
    }
    createDecompress(d.info);
    d.info.mem->max_memory_to_use = kMaxWorkingMemory;
    d.progress.progress_monitor = stopEndlessScans;
    d.info.progress = &d.progress;
    libjpeg().memorySource(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()));
    libjpeg().readHeader(&d.info, TRUE);
    if (!withinPictureLimit(d.info.image_width, d.info.image_height)) fail(d, JERR_IMAGE_TOO_BIG);
    const bool cmyk = isCmyk(d.info.jpeg_color_space);
    // Colour pictures decode straight into the rows of an RGB32 image (libjpeg-turbo's
    // extended colour spaces): no second copy to convert.
    d.info.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;
    d.info.scale_num = 1;
    d.info.scale_denom = static_cast<unsigned int>(pass.scaleDenominator);
    libjpeg().startDecompress(&d.info);
    if (pass.columns > 0) {
        JDIMENSION left = 0, width = std::min<JDIMENSION>(pass.columns, d.info.output_width);
        libjpeg().cropScanline(&d.info, &left, &width); // widened to whole blocks
    }
    const JDIMENSION rows = pass.rows > 0 ? std::min<JDIMENSION>(pass.rows, d.info.output_height)
                                          : d.info.output_height;
    d.image = rowsFor(d, d.info.output_width, rows);
    readRows(d, d.image, static_cast<int>(rows));
    if (pass.lastRow && rows < d.info.output_height) {
        libjpeg().skipScanlines(&d.info, d.info.output_height - 1 - rows);
        d.lastRow = rowsFor(d, d.info.output_width, 1);
        readRows(d, d.lastRow, 1);
    }
    if (cmyk) {
        convertCmykRows(d.image, d.info.saw_Adobe_marker);
        convertCmykRows(d.lastRow, d.info.saw_Adobe_marker);
    }
    libjpeg().destroyDecompress(&d.info);
    return 0;
}

std::string jpegErrorText(int code) { return "JPEG error #" + std::to_string(code); }

// The text of `d`'s fatal error `code`: libjpeg's "image too big" says why when the picture's
// size is the reason.
std::string errorTextOf(const Decoding& d, int code) {
    if (code != JERR_IMAGE_TOO_BIG || d.endlessScans) return jpegErrorText(code);
    return tooLargeText(jpegErrorText(code), d.info.image_width, d.info.image_height);
}

// A decoding whose fatal errors jump back to its setjmp and whose warnings print nothing.
std::unique_ptr<Decoding> newDecoding() {
    auto d = std::make_unique<Decoding>();
    d->info.err = libjpeg().stdError(&d->errors);
    d->errors.error_exit = jumpOnFatalError;
    d->errors.output_message = printNothing;
    d->info.client_data = d.get();
    return d;
}

// Reads the header alone into `size`; returns 0 or libjpeg's fatal message code.
int readSize(Decoding& d, const QByteArray& bytes, QSize& size) {
    if (setjmp(d.fatal)) {
        libjpeg().destroyDecompress(&d.info);
        return d.errors.msg_code;
    }
    createDecompress(d.info);
    libjpeg().memorySource(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()));
    libjpeg().readHeader(&d.info, TRUE);
    size = QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    libjpeg().destroyDecompress(&d.info);
    return 0;
}

// The whole picture's rows, at 1/`scaleDenominator` of its size.
QImage decodedRows(const QByteArray& bytes, int scaleDenominator) {
    auto d = newDecoding();
    if (const int code = decodeInto(*d, bytes, {scaleDenominator}))
        throw PictureError(errorTextOf(*d, code));
    return d->image;
}

// The largest reduction libjpeg offers that still leaves a picture of `size` at least `needed`
// pixels: 1 when there is none.
int reducedScaleFor(QSize size, QSize needed) {
    for (int denominator : {8, 4, 2})
        if ((size.width() + denominator - 1) / denominator >= needed.width() &&
            (size.height() + denominator - 1) / denominator >= needed.height())
            return denominator;
    return 1;
}

} // namespace

std::string jpegBeyondLimitsText() { return jpegErrorText(JERR_IMAGE_TOO_BIG); }

PicturePreview decodeJpegPreview(const QByteArray& bytes, QSize bounds) {
    const QSize size = jpegSize(bytes), fitted = fittedSize(size, bounds);
    const QImage decoded = decodedRows(bytes, reducedScaleFor(size, fitted));
    if (decoded.size() == fitted) return {decoded, size};
    return {decoded.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), size};
}

QSize jpegSize(const QByteArray& bytes) {
    QSize size;
    auto d = newDecoding();
    if (const int code = readSize(*d, bytes, size)) throw PictureError(errorTextOf(*d, code));
    return size;
}

QImage decodeJpeg(const QByteArray& bytes) { return decodedRows(bytes, 1); }

TilePicture decodeJpegShown(const QByteArray& bytes) {
    const int scale = reducedScaleFor(jpegSize(bytes), kStretchedPictureSize);
    if (scale == 1) return TilePicture(decodeJpeg(bytes), Transparency::BottomLeftKey);
    auto corner = newDecoding();
    const Pass cornerRows{1, kCellPictureSize.width(), kCellPictureSize.height(), true};
    if (const int code = decodeInto(*corner, bytes, cornerRows))
        throw PictureError(errorTextOf(*corner, code));
    const QImage& last = corner->lastRow.isNull() ? corner->image : corner->lastRow;
    const QRgb key = last.pixel(0, last.height() - 1) & RGB_MASK;
    const QImage topLeft =
        corner->image.copy(QRect(QPoint(0, 0), kCellPictureSize).intersected(corner->image.rect()));
    const QImage stretched =
        decodedRows(bytes, scale)
            .scaled(kStretchedPictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return TilePicture(topLeft, stretched, key);
}

} // namespace kvo::pictures::detail
