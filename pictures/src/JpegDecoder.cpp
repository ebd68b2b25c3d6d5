// JPEG pictures through libjpeg's 6b interface. libjpeg reports a fatal error by calling
// error_exit, which jumps back here; its warnings (a file cut short among them) are tolerated
// as libjpeg tolerates them by default, and only counted, not printed.
#include "PictureDecoders.h"

#include "kvo/Errors.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace kvo::pictures::detail {

namespace {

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
    QImage image;
};

Decoding& decodingOf(j_common_ptr info) { return *static_cast<Decoding*>(info->client_data); }

void jumpOnFatalError(j_common_ptr info) { std::longjmp(decodingOf(info).fatal, 1); }

void printNothing(j_common_ptr) {}

void stopEndlessScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        info->err->msg_code = JERR_IMAGE_TOO_BIG;
        jumpOnFatalError(info);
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

// Fills `d.image`; returns 0 or the message code of libjpeg's fatal error. Nothing here owns
// a resource across the jump: the state lives in `d`, made before setjmp.
int decodeInto(Decoding& d, const QByteArray& bytes) {
    if (setjmp(d.fatal)) {
        jpeg_destroy_decompress(&d.info);
        return d.errors.msg_code;
    }
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxWorkingMemory;
    d.progress.progress_monitor = stopEndlessScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    if (!withinPictureLimit(d.info.image_width, d.info.image_height)) {
        d.errors.msg_code = JERR_IMAGE_TOO_BIG;
        jumpOnFatalError(reinterpret_cast<j_common_ptr>(&d.info));
    }
    const bool cmyk = isCmyk(d.info.jpeg_color_space);
    // Colour pictures decode straight into the rows of an RGB32 image (libjpeg-turbo's
    // extended colour spaces): no second copy to convert.
    d.info.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;
    jpeg_start_decompress(&d.info);
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB32);
    if (d.image.isNull()) {
        d.errors.msg_code = JERR_OUT_OF_MEMORY;
        jumpOnFatalError(reinterpret_cast<j_common_ptr>(&d.info));
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    if (cmyk) convertCmykRows(d.image, d.info.saw_Adobe_marker);
    jpeg_destroy_decompress(&d.info);
    return 0;
}

std::string jpegErrorText(int code) { return "JPEG error #" + std::to_string(code); }

// A decoding whose fatal errors jump back to its setjmp and whose warnings print nothing.
std::unique_ptr<Decoding> newDecoding() {
    auto d = std::make_unique<Decoding>();
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = jumpOnFatalError;
    d->errors.output_message = printNothing;
    d->info.client_data = d.get();
    return d;
}

// Reads the header alone into `size`; returns 0 or libjpeg's fatal message code.
int readSize(Decoding& d, const QByteArray& bytes, QSize& size) {
    if (setjmp(d.fatal)) {
        jpeg_destroy_decompress(&d.info);
        return d.errors.msg_code;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    size = QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    jpeg_destroy_decompress(&d.info);
    return 0;
}

} // namespace

std::string jpegBeyondLimitsText() { return jpegErrorText(JERR_IMAGE_TOO_BIG); }

QSize jpegSize(const QByteArray& bytes) {
    QSize size;
    if (const int code = readSize(*newDecoding(), bytes, size))
        throw PictureError(jpegErrorText(code));
    return size;
}

QImage decodeJpeg(const QByteArray& bytes) {
    auto d = newDecoding();
    if (const int code = decodeInto(*d, bytes)) throw PictureError(jpegErrorText(code));
    return d->image;
}

} // namespace kvo::pictures::detail
