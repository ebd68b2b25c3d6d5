#include "PaintCost.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kvo::pictures::detail {

namespace {
constexpr double kCostPerPrimitive = 16;
constexpr int kDotsPerInch = 96;
// Qt's rasteriser walks a primitive's whole outline, also where it lies off the picture: a few
// lines of a 100-pixel pen running 400 000 pixels past a 4000-pixel picture took ten seconds.
// So each primitive costs a share of its whole area besides what it covers on the picture.
constexpr double kOffPictureShare = 1.0 / 64;
// A pen under a transform that stretches one axis more than the other is stroked in fine
// pieces: 24 lines took 1.5 s at 1:4 and 90 s at 1:767. Metafiles draw with square pixels.
constexpr double kMostPenStretch = 2;
} // namespace

class PaintCostCounter::Engine : public QPaintEngine {
public:
    explicit Engine(QSize size) : QPaintEngine(AllFeatures), bounds_(QPointF(0, 0), QSizeF(size)) {}

    double covered() const { return covered_; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) {
            transform_ = state.transform();
            const double x = std::hypot(transform_.m11(), transform_.m12());
            const double y = std::hypot(transform_.m21(), transform_.m22());
            stretch_ = x > 0 && y > 0 ? std::max(x / y, y / x) : 1;
        }
        if (state.state() & DirtyPen)
            penWidth_ = state.pen().style() == Qt::NoPen ? 0 : std::max(1.0, state.pen().widthF());
    }

    void drawPath(const QPainterPath& path) override { add(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            add(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawEllipse(const QRectF& rect) override { add(rect); }
    void drawPoints(const QPointF*, int count) override { covered_ += count * kCostPerPrimitive; }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { add(target); }
    void drawTiledPixmap(const QRectF& target, const QPixmap&, const QPointF&) override {
        add(target);
    }
    void drawImage(const QRectF& target, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        add(target);
    }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override {
        add(QRectF(origin.x(), origin.y() - text.ascent(), text.width(),
                   text.ascent() + text.descent()));
    }

private:
    void add(const QRectF& area) {
        if (penWidth_ > 0 && stretch_ > kMostPenStretch) {
            covered_ = kMaxPaintedPixels * 2; // beyond any budget
            return;
        }
        const double margin = penWidth_ / 2;
        const QRectF whole = transform_.mapRect(area.adjusted(-margin, -margin, margin, margin));
        const QRectF covered = whole.intersected(bounds_);
        covered_ += kCostPerPrimitive +
                    (covered.isValid() ? covered.width() * covered.height() : 0) +
                    kOffPictureShare * std::abs(whole.width() * whole.height());
    }

    QRectF bounds_;
    QTransform transform_;
    double penWidth_ = 0;
    double stretch_ = 1; // the transform's larger axis scale over its smaller one
    double covered_ = 0;
};

PaintCostCounter::PaintCostCounter(QSize size)
    : size_(size), engine_(std::make_unique<Engine>(size)) {}

PaintCostCounter::~PaintCostCounter() = default;

double PaintCostCounter::coveredPixels() const { return engine_->covered(); }

QPaintEngine* PaintCostCounter::paintEngine() const { return engine_.get(); }

int PaintCostCounter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return size_.width() * 254 / (10 * kDotsPerInch);
    case PdmHeightMM:
        return size_.height() * 254 / (10 * kDotsPerInch);
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace kvo::pictures::detail
