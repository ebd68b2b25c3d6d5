#include "tools/PencilTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

void PencilTool::press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) {
    stroke_ = document_.newStroke();
    pointer_ = place;
    if ((modifiers & Qt::ShiftModifier) && lastPainted_)
        stroke(kvo::cellsOnLine(*lastPainted_, place));
    else if (place.onMap())
        stroke({place.cell()});
}

// The cells between the pointer's last place and this one, that last place left out: it was
// painted when the pointer got there.
void PencilTool::move(kvo::CellPlace place, bool dragging) {
    if (stroke_ == 0 || !dragging || place == pointer_) return;
    std::vector<int> cells = kvo::cellsOnLine(pointer_, place);
    if (pointer_.onMap()) cells.erase(cells.begin());
    pointer_ = place;
    stroke(cells);
}

void PencilTool::release(kvo::CellPlace) { stroke_ = 0; }

bool PencilTool::cancel() {
    const bool stroking = stroke_ != 0;
    stroke_ = 0;
    return stroking;
}

void PencilTool::stroke(const std::vector<int>& cells) {
    if (cells.empty()) return;
    paint(cells, stroke_);
    lastPainted_ = kvo::CellPlace::of(cells.back());
}

void PencilTool::paint(const std::vector<int>& cells, int stroke) {
    document_.paint(QString::fromUtf8("Lápis"), cells, stroke);
}

} // namespace kvo::ui
