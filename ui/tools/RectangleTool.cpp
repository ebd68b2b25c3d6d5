#include "tools/RectangleTool.h"

#include "document/MapDocument.h"

#include "kvo/BuiltinPictures.h"

namespace kvo::ui {

RectangleTool::RectangleTool(MapDocument& document)
    : Tool(document, {"Retângulo", "Retangulo1", "toolRectangle", "R",
                      "Retângulo (R): arraste para preencher um retângulo; Esc cancela",
                      kvo::pictures::editIcon(kvo::pictures::EditIcon::Rectangle)}) {}

void RectangleTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (drag_.start(place, document().grid().size())) emit overlayChanged();
}

void RectangleTool::move(kvo::CellPlace place, bool dragging) {
    if (dragging && drag_.follow(place)) emit overlayChanged();
}

void RectangleTool::release(kvo::CellPlace place) {
    if (!drag_.active()) return;
    drag_.follow(place);
    const kvo::CellArea area = *drag_.finish();
    emit overlayChanged();
    document().paint(stepName(), area.cells(document().grid().size()));
}

bool RectangleTool::cancel() {
    if (!drag_.active()) return false;
    drag_.finish();
    emit overlayChanged();
    return true;
}

void RectangleTool::drawOverlay(OverlayPainter& painter) const {
    if (const auto area = drag_.area()) painter.outline(*area);
}

} // namespace kvo::ui
