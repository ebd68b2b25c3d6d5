#pragma once
// What drawing a metafile would cost, measured before it is drawn. A metafile of a few
// megabytes can repeat a picture-sized fill a hundred thousand times; the decoders first draw
// it onto this device, which rasterises nothing and only adds up the area every primitive
// would cover, and refuse it when the sum passes kMaxPaintedPixels.

#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace kvo::pictures::detail {

// About a second of filling on an ordinary machine.
inline constexpr double kMaxPaintedPixels = double(1u << 31);

class PaintCostCounter : public QPaintDevice {
public:
    explicit PaintCostCounter(QSize size);
    ~PaintCostCounter() override;

    // The pixels the primitives drawn so far would cover, each cut to the device's rectangle
    // (and a few for every primitive however small).
    double coveredPixels() const;
    bool withinBudget() const { return coveredPixels() <= kMaxPaintedPixels; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};

} // namespace kvo::pictures::detail
