#include "PaintCost.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <climits>

namespace kvo::pictures::detail {

namespace {
constexpr double kCostPerPrimitive = 16;
constexpr int kDotsPerInch = 96;
} // namespace

class PaintCostCounter::Engine : public QPaintEngine {
public:
    explicit Engine(QSize size) : QPaintEngine(AllFeatures), bounds_(QPointF(0, 0), QSizeF(size)) {}

    double covered() const { return covered_; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) penWidth_ = state.pen().style() == Qt::NoPen ? 0 : std::max(1.0, state.pen().widthF());
    }

    void drawPath(const QPainterPath& path) override { add(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) add(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawEllipse(const QRectF& rect) override { add(rect); }
    void drawPoints(const QPointF*, int count) override { covered_ += count * kCostPerPrimitive; }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { add(target); }
    void drawTiledPixmap(const QRectF& target, const QPixmap&, const QPointF&) override { add(target); }
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        add(target);
    }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override {
        add(QRectF(origin.x(), origin.y() - text.ascent(), text.width(), text.ascent() + text.descent()));
    }

private:
    void add(const QRectF& area) {
        const double margin = penWidth_ / 2;
        const QRectF covered = transform_.mapRect(area.adjusted(-margin, -margin, margin, margin)).intersected(bounds_);
        covered_ += kCostPerPrimitive + (covered.isValid() ? covered.width() * covered.height() : 0);
    }

    QRectF bounds_;
    QTransform transform_;
    double penWidth_ = 0;
    double covered_ = 0;
};

PaintCostCounter::PaintCostCounter(QSize size) : size_(size), engine_(std::make_unique<Engine>(size)) {}

PaintCostCounter::~PaintCostCounter() = default;

double PaintCostCounter::coveredPixels() const { return engine_->covered(); }

QPaintEngine* PaintCostCounter::paintEngine() const { return engine_.get(); }

int PaintCostCounter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM: return size_.width() * 254 / (10 * kDotsPerInch);
    case PdmHeightMM: return size_.height() * 254 / (10 * kDotsPerInch);
    case PdmDepth: return 32;
    case PdmNumColors: return INT_MAX;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kDotsPerInch;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace kvo::pictures::detail
