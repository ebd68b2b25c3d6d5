#include "tools/SelectTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

void SelectTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (drag_.start(place, document_.grid().size())) document_.select(drag_.area());
}

void SelectTool::move(kvo::CellPlace place, bool dragging) {
    if (dragging && drag_.follow(place)) document_.select(drag_.area());
}

void SelectTool::release(kvo::CellPlace place) {
    if (!drag_.active()) return;
    drag_.follow(place);
    document_.select(drag_.finish());
}

// A selection being dragged goes; one already made stays for the box to drop.
bool SelectTool::cancel() {
    if (!drag_.active()) return false;
    drag_.finish();
    document_.select(std::nullopt);
    return true;
}

} // namespace kvo::ui
