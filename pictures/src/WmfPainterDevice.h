#pragma once
// The drawing layer libwmf's record player calls while it plays a Windows metafile: it paints
// every shape, bitmap and text with a QPainter on the picture being made. The brush, pen and
// font it draws with come from the object table followed ahead of the player (see
// WmfObjectTable.h), record by record.

#include "WmfObjectTable.h"

#include <QPainter>

#include <memory>
#include <vector>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

namespace kvo::pictures::detail {

class WmfPainterDevice {
public:
    // `frameUnits`: the placeable header's frame, in the metafile's units; it spans the
    // picture, `pictureSize` pixels of `target`. `records`: the file's records as
    // followObjectTable gives them.
    WmfPainterDevice(QPaintDevice& target, QSize pictureSize, QSizeF frameUnits,
                     const std::vector<WmfRecordUse>& records);

    // Hands libwmf this layer's functions and the font measures it needs (the lite interface
    // has no font engine). Passed as the creation option's `function`.
    static void install(wmfAPI* api);
    // Binds `api` to this device, and has the player report the end of every record it plays;
    // call once the API exists, before scanning.
    void attach(wmfAPI* api);

    QPointF toPicture(const wmfDC* dc, wmfD_Coord point) const;
    QSizeF toPicture(const wmfDC* dc, double width, double height) const;
    QPainter& painter() { return painter_; }
    // Sets the painter's pen and brush from the device context; false when neither draws.
    bool usePenAndBrush(const wmfDC* dc);

    // The objects the record being played draws with: the device context's, or the stock ones
    // where the table holds no live object for it.
    const wmfBrush& brush(const wmfDC* dc) const;
    const wmfPen& pen(const wmfDC* dc) const;
    const wmfFont& font(const wmfDC* dc) const;

    // An embedded bitmap decoded for the player, held here until the player frees it: it frees
    // none when it stops at an error, and the device frees what is left with itself.
    QImage* keepBitmap(QImage bitmap);
    void releaseBitmap(const void* bitmap);

private:
    static int recordPlayed(void* device, float);
    const WmfRecordUse* playing() const;

    QSize pictureSize_;
    QSizeF frameUnits_;
    QPainter painter_;
    const std::vector<WmfRecordUse>& records_;
    std::size_t played_ = 0; // the records played so far
    wmfAPI* api_ = nullptr;
    std::vector<std::unique_ptr<QImage>> bitmaps_;
};

} // namespace kvo::pictures::detail
