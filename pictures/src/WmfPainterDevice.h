#pragma once
// The drawing layer libwmf's record player calls while it plays a Windows metafile: it paints
// every shape, bitmap and text with a QPainter on the picture being made.

#include <QPainter>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

namespace kvo::pictures::detail {

class WmfPainterDevice {
public:
    // `frameUnits`: the placeable header's frame, in the metafile's units; it spans the
    // picture, `pictureSize` pixels of `target`.
    WmfPainterDevice(QPaintDevice& target, QSize pictureSize, QSizeF frameUnits);

    // Hands libwmf this layer's functions and the font measures it needs (the lite interface
    // has no font engine). Passed as the creation option's `function`.
    static void install(wmfAPI* api);
    // Binds `api` to this device; call once the API exists, before scanning.
    void attach(wmfAPI* api);

    QPointF toPicture(const wmfDC* dc, wmfD_Coord point) const;
    QSizeF toPicture(const wmfDC* dc, double width, double height) const;
    QPainter& painter() { return painter_; }
    // Sets the painter's pen and brush from the device context; false when neither draws.
    bool usePenAndBrush(const wmfDC* dc);

private:
    QSize pictureSize_;
    QSizeF frameUnits_;
    QPainter painter_;
};

} // namespace kvo::pictures::detail
