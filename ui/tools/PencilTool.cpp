#include "tools/PencilTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

void PencilTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    pressed_.reset();
    if (place.onMap()) pressed_ = place;
}

// Only a release on the cell that was pressed is a click: dragging paints nothing more.
void PencilTool::release(kvo::CellPlace place) {
    const std::optional<kvo::CellPlace> pressed = pressed_;
    pressed_.reset();
    if (pressed && *pressed == place)
        document_.edit(QString::fromUtf8("Lápis"), {{place.cell(), document_.currentTile()}});
}

} // namespace kvo::ui
