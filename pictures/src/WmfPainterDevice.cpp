#include "WmfPainterDevice.h"

#include "Libwmf.h"
#include "PictureDecoders.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <libwmf/defs.h>
#include <libwmf/ipa.h>

namespace kvo::pictures::detail {

namespace {

// libwmf's own numbers for the two mapping modes whose scale the window extent sets.
constexpr U16 kIsotropic = 7, kAnisotropic = 8;

WmfPainterDevice& deviceOf(wmfAPI* api) {
    return *static_cast<WmfPainterDevice*>(api->device_data);
}

QColor colourOf(const wmfRGB& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QRectF rectOf(WmfPainterDevice& device, const wmfDC* dc, wmfD_Coord topLeft,
              wmfD_Coord bottomRight) {
    return QRectF(device.toPicture(dc, topLeft), device.toPicture(dc, bottomRight)).normalized();
}

QPolygonF polygonOf(WmfPainterDevice& device, const wmfDC* dc, const wmfD_Coord* points,
                    U16 count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (U16 i = 0; i < count; ++i)
        polygon << device.toPicture(dc, points[i]);
    return polygon;
}

Qt::FillRule fillRuleOf(const wmfDC* dc) {
    return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

Qt::PenStyle penStyleOf(U16 style) {
    switch (style & PS_STYLE_MASK) {
    case PS_NULL:
        return Qt::NoPen;
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle hatchOf(U16 hatch) {
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

QBrush brushOf(const wmfBrush& brush) {
    switch (brush.lbStyle) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        return QBrush(colourOf(brush.lbColor), hatchOf(brush.lbHatch));
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
        if (brush.bmp.data) return QBrush(*static_cast<const QImage*>(brush.bmp.data));
        break;
    default:
        break;
    }
    return QBrush(colourOf(brush.lbColor));
}

// The device's stock objects, as libwmf sets up a new device context: a black pen one unit
// wide, no brush, a font 12 units high.
const wmfPen kStockPen{PS_SOLID, 1, 1, {0, 0, 0}};
const wmfBrush kStockBrush{BS_NULL, HS_HORIZONTAL, {0, 0, 0}, {0, 0, nullptr}};
const wmfFont kStockFont{12, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr};

// Windows draws arcs counter-clockwise from the start point's angle to the end point's.
void drawArcShape(wmfAPI* api, wmfDrawArc_t* arc, void (QPainter::*draw)(const QRectF&, int, int),
                  bool filled) {
    WmfPainterDevice& device = deviceOf(api);
    if (!device.usePenAndBrush(arc->dc)) return;
    if (!filled) device.painter().setBrush(Qt::NoBrush);
    const QRectF box = rectOf(device, arc->dc, arc->TL, arc->BR);
    const auto angleOf = [&](wmfD_Coord point) {
        const QPointF p = device.toPicture(arc->dc, point) - box.center();
        return std::atan2(-p.y(), p.x()) * 180 / M_PI;
    };
    const double start = angleOf(arc->start);
    double span = angleOf(arc->end) - start;
    if (span <= 0) span += 360;
    (device.painter().*draw)(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc) { drawArcShape(api, arc, &QPainter::drawPie, true); }
void drawChord(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcShape(api, arc, &QPainter::drawChord, true);
}
void drawArc(wmfAPI* api, wmfDrawArc_t* arc) { drawArcShape(api, arc, &QPainter::drawArc, false); }

void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
    WmfPainterDevice& device = deviceOf(api);
    if (device.usePenAndBrush(arc->dc))
        device.painter().drawEllipse(rectOf(device, arc->dc, arc->TL, arc->BR));
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* pixel) {
    WmfPainterDevice& device = deviceOf(api);
    const QSizeF size = device.toPicture(pixel->dc, pixel->pixel_width, pixel->pixel_height);
    device.painter().fillRect(
        QRectF(device.toPicture(pixel->dc, pixel->pt), size.expandedTo(QSizeF(1, 1))),
        colourOf(pixel->color));
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line) {
    WmfPainterDevice& device = deviceOf(api);
    if (device.usePenAndBrush(line->dc))
        device.painter().drawLine(device.toPicture(line->dc, line->from),
                                  device.toPicture(line->dc, line->to));
}

void drawPolyline(wmfAPI* api, wmfPolyLine_t* line) {
    WmfPainterDevice& device = deviceOf(api);
    if (device.usePenAndBrush(line->dc))
        device.painter().drawPolyline(polygonOf(device, line->dc, line->pt, line->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* polygon) {
    WmfPainterDevice& device = deviceOf(api);
    if (device.usePenAndBrush(polygon->dc))
        device.painter().drawPolygon(polygonOf(device, polygon->dc, polygon->pt, polygon->count),
                                     fillRuleOf(polygon->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* polygons) {
    WmfPainterDevice& device = deviceOf(api);
    if (!device.usePenAndBrush(polygons->dc)) return;
    QPainterPath path;
    path.setFillRule(fillRuleOf(polygons->dc));
    for (U16 i = 0; i < polygons->npoly; ++i)
        path.addPolygon(polygonOf(device, polygons->dc, polygons->pt[i], polygons->count[i]));
    path.closeSubpath();
    device.painter().drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* rect) {
    WmfPainterDevice& device = deviceOf(api);
    if (!device.usePenAndBrush(rect->dc)) return;
    const QRectF box = rectOf(device, rect->dc, rect->TL, rect->BR);
    const QSizeF corner = device.toPicture(rect->dc, rect->width, rect->height);
    if (corner.isEmpty())
        device.painter().drawRect(box);
    else
        device.painter().drawRoundedRect(box, corner.width() / 2, corner.height() / 2);
}

// Pattern blits: the brush, black or white over a rectangle.
void drawRop(wmfAPI* api, wmfROP_Draw_t* rop) {
    WmfPainterDevice& device = deviceOf(api);
    const QRectF box = rectOf(device, rop->dc, rop->TL, rop->BR);
    if (rop->ROP == BLACKNESS)
        device.painter().fillRect(box, Qt::black);
    else if (rop->ROP == WHITENESS)
        device.painter().fillRect(box, Qt::white);
    else if (rop->ROP == PATCOPY)
        device.painter().fillRect(box, brushOf(device.brush(rop->dc)));
}

// An embedded device-independent bitmap: Qt's bitmap reader decodes it once a file header
// is put in front of it.
void readBitmapRecord(wmfAPI* api, wmfBMP_Read_t* read) {
    read->bmp.data = nullptr;
    constexpr long kFileHeaderSize = 14;
    if (!read->buffer || read->length < 16) return;
    const auto* dib = read->buffer;
    const std::uint32_t infoSize =
        dib[0] | dib[1] << 8 | dib[2] << 16 | std::uint32_t(dib[3]) << 24;
    const int bitsPerPixel = infoSize == 12 ? dib[10] | dib[11] << 8 : dib[14] | dib[15] << 8;
    const std::uint32_t compression =
        infoSize >= 20 && read->length >= 20 ? dib[16] | dib[17] << 8 : 0;
    std::uint32_t colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    if (infoSize >= 36 && read->length >= 36) {
        const std::uint32_t used =
            dib[32] | dib[33] << 8 | dib[34] << 16 | std::uint32_t(dib[35]) << 24;
        if (used != 0 && used < colours) colours = used;
    }
    const std::uint32_t entrySize = infoSize == 12 ? 3 : 4;
    const std::uint32_t masks = infoSize == 40 && compression == 3 ? 12 : 0;
    const long pixelOffset = kFileHeaderSize + long(infoSize) + long(colours * entrySize) + masks;
    QByteArray file("BM", 2); // then the file size, two reserved words and the pixel offset
    for (long value : {kFileHeaderSize + read->length, 0L, pixelOffset})
        for (int i = 0; i < 4; ++i)
            file.append(char(value >> (8 * i) & 0xFF));
    file.append(reinterpret_cast<const char*>(dib), read->length);
    QImage image = readBitmap(file);
    if (image.isNull()) return;
    read->bmp.width = static_cast<U16>(image.width());
    read->bmp.height = static_cast<U16>(image.height());
    read->bmp.data = deviceOf(api).keepBitmap(std::move(image));
}

void freeBitmap(wmfAPI* api, wmfBMP* bitmap) {
    deviceOf(api).releaseBitmap(bitmap->data);
    bitmap->data = nullptr;
}

void drawBitmap(wmfAPI* api, wmfBMP_Draw_t* draw) {
    if (!draw->bmp.data) return;
    WmfPainterDevice& device = deviceOf(api);
    const auto& image = *static_cast<const QImage*>(draw->bmp.data);
    const QSizeF size = device.toPicture(draw->dc, draw->pixel_width * draw->crop.w,
                                         draw->pixel_height * draw->crop.h);
    // The crop counts its rows from the bottom, as the bitmap stores them.
    const QRectF source(draw->crop.x, image.height() - draw->crop.y - draw->crop.h, draw->crop.w,
                        draw->crop.h);
    device.painter().drawImage(QRectF(device.toPicture(draw->dc, draw->pt), size), image, source);
}

// Text needs Qt's font database, which only exists beside an application object; without one
// the text is left out.
void drawText(wmfAPI* api, wmfDrawText_t* text) {
    if (!qGuiApp || !text->str) return;
    WmfPainterDevice& device = deviceOf(api);
    QPainter& painter = device.painter();
    QFont font = painter.font();
    const wmfFont& face = device.font(text->dc);
    const double height =
        device.toPicture(text->dc, 0, face.lfHeight * std::abs(text->dc->pixel_height)).height();
    if (!(height >= 1)) return;
    font.setPixelSize(int(std::lround(std::min(height, 4096.0))));
    painter.save();
    painter.setFont(font);
    painter.setPen(colourOf(text->dc->textcolor));
    painter.translate(device.toPicture(text->dc, text->pt));
    painter.rotate(-face.lfEscapement / 10.0);
    painter.drawText(QPointF(0, 0), QString::fromLatin1(text->str));
    painter.restore();
}

void fillRegion(wmfAPI* api, wmfPolyRectangle_t* region) {
    WmfPainterDevice& device = deviceOf(api);
    const QBrush brush = brushOf(device.brush(region->dc));
    for (unsigned int i = 0; i < region->count; ++i)
        device.painter().fillRect(rectOf(device, region->dc, region->TL[i], region->BR[i]), brush);
}

void clipToRegion(wmfAPI* api, wmfPolyRectangle_t* region) {
    WmfPainterDevice& device = deviceOf(api);
    if (region->count == 0) {
        device.painter().setClipping(false);
        return;
    }
    QPainterPath clip;
    for (unsigned int i = 0; i < region->count; ++i)
        clip.addRect(rectOf(device, region->dc, region->TL[i], region->BR[i]));
    device.painter().setClipPath(clip);
}

void mapNoFont(wmfAPI*, wmfFont*) {}

// An estimate in points at one point of height: libwmf only places text with it.
float estimatedStringWidth(wmfAPI*, wmfFont*, char* text) {
    return 0.5f * float(std::strlen(text));
}

} // namespace

WmfPainterDevice::WmfPainterDevice(QPaintDevice& target, QSize pictureSize, QSizeF frameUnits,
                                   const std::vector<WmfRecordUse>& records)
    : pictureSize_(pictureSize), frameUnits_(frameUnits), painter_(&target), records_(records) {}

void WmfPainterDevice::install(wmfAPI* api) {
    auto* functions = static_cast<wmfFunctionReference*>(api->function_reference);
    functions->draw_pixel = drawPixel;
    functions->draw_pie = drawPie;
    functions->draw_chord = drawChord;
    functions->draw_arc = drawArc;
    functions->draw_ellipse = drawEllipse;
    functions->draw_line = drawLine;
    functions->poly_line = drawPolyline;
    functions->draw_polygon = drawPolygon;
    functions->draw_polypolygon = drawPolyPolygon;
    functions->draw_rectangle = drawRectangle;
    functions->rop_draw = drawRop;
    functions->bmp_draw = drawBitmap;
    functions->bmp_read = readBitmapRecord;
    functions->bmp_free = freeBitmap;
    functions->draw_text = drawText;
    functions->region_paint = fillRegion;
    functions->region_clip = clipToRegion;
    auto* fonts = static_cast<wmfFontData*>(libwmf().allocate(api, sizeof(wmfFontData)));
    if (!fonts) return; // libwmf has set its out-of-memory state
    fonts->map = mapNoFont;
    fonts->stringwidth = estimatedStringWidth;
    fonts->user_data = nullptr;
    api->font_data = fonts;
}

void WmfPainterDevice::attach(wmfAPI* api) {
    api_ = api;
    api->device_data = this;
    libwmf().statusFunction(api, this, recordPlayed);
}

// Called after every record the player has played (not while it scans). A record that does
// not end where the table followed it stops the player: the two have parted ways.
int WmfPainterDevice::recordPlayed(void* device, float) {
    auto& self = *static_cast<WmfPainterDevice*>(device);
    const WmfRecordUse* played = self.playing();
    ++self.played_;
    return played && self.api_->bbuf.tell(self.api_->buffer_data) == played->end ? 0 : 1;
}

QImage* WmfPainterDevice::keepBitmap(QImage bitmap) {
    bitmaps_.push_back(std::make_unique<QImage>(std::move(bitmap)));
    return bitmaps_.back().get();
}

void WmfPainterDevice::releaseBitmap(const void* bitmap) {
    const auto kept = std::find_if(bitmaps_.begin(), bitmaps_.end(),
                                   [bitmap](const auto& held) { return held.get() == bitmap; });
    if (kept != bitmaps_.end()) bitmaps_.erase(kept);
}

const WmfRecordUse* WmfPainterDevice::playing() const {
    return played_ < records_.size() ? &records_[played_] : nullptr;
}

const wmfBrush& WmfPainterDevice::brush(const wmfDC* dc) const {
    const WmfRecordUse* record = playing();
    return record && !record->stockBrush && dc->brush ? *dc->brush : kStockBrush;
}

const wmfPen& WmfPainterDevice::pen(const wmfDC* dc) const {
    const WmfRecordUse* record = playing();
    return record && !record->stockPen && dc->pen ? *dc->pen : kStockPen;
}

const wmfFont& WmfPainterDevice::font(const wmfDC* dc) const {
    const WmfRecordUse* record = playing();
    return record && !record->stockFont && dc->font ? *dc->font : kStockFont;
}

// libwmf hands over device points: logical units from the window origin times the device
// context's pixel size. The window (in the scaled mapping modes) or else the placeable frame
// spans the picture.
QPointF WmfPainterDevice::toPicture(const wmfDC* dc, wmfD_Coord point) const {
    const bool windowScaled = dc->map_mode == kIsotropic || dc->map_mode == kAnisotropic;
    const double extentX = windowScaled ? dc->Window.width : frameUnits_.width();
    const double extentY = windowScaled ? dc->Window.height : frameUnits_.height();
    // A degenerate mapping draws nothing sensible; keep the painter's numbers finite.
    const auto finite = [](double value) {
        constexpr double kFar = 1e6;
        return std::isfinite(value) ? std::clamp(value, -kFar, kFar) : 0.0;
    };
    return QPointF(finite(point.x / dc->pixel_width * pictureSize_.width() / extentX),
                   finite(point.y / dc->pixel_height * pictureSize_.height() / extentY));
}

QSizeF WmfPainterDevice::toPicture(const wmfDC* dc, double width, double height) const {
    const QPointF corner = toPicture(dc, wmfD_Coord{float(width), float(height)});
    return QSizeF(std::abs(corner.x()), std::abs(corner.y()));
}

bool WmfPainterDevice::usePenAndBrush(const wmfDC* dc) {
    const wmfPen& drawing = pen(dc);
    const Qt::PenStyle style = penStyleOf(drawing.lopnStyle);
    QPen qpen(style);
    if (style != Qt::NoPen) {
        qpen.setColor(colourOf(drawing.lopnColor));
        const double width = toPicture(dc, drawing.width, drawing.height).width();
        qpen.setWidthF(width < 1 ? 0 : width);
    }
    const QBrush qbrush = brushOf(brush(dc));
    painter_.setPen(qpen);
    painter_.setBrush(qbrush);
    return style != Qt::NoPen || qbrush.style() != Qt::NoBrush;
}

} // namespace kvo::pictures::detail
