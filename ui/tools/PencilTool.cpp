#include "tools/PencilTool.h"

#include "document/MapDocument.h"

#include "kvo/BuiltinPictures.h"

namespace kvo::ui {

PencilTool::PencilTool(MapDocument& document)
    : Tool(document, {"Lápis", "Lapis1", "toolPencil", "B",
                      "Lápis (B): pinta a célula clicada e as células por onde o ponteiro passa;\n"
                      "Shift+clique traça uma linha reta desde a última célula pintada",
                      kvo::pictures::editIcon(kvo::pictures::EditIcon::Pencil)}) {}

void PencilTool::press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) {
    const kvo::MapSize& size = document().grid().size();
    stroke_ = document().newStroke();
    pointer_ = place;
    if ((modifiers & Qt::ShiftModifier) && lastPainted_)
        stroke(kvo::cellsOnLine(*lastPainted_, place, size));
    else if (place.onMap(size))
        stroke({place.cell(size)});
}

// The cells between the pointer's last place and this one, that last place left out: it was
// painted when the pointer got there.
void PencilTool::move(kvo::CellPlace place, bool dragging) {
    if (stroke_ == 0 || !dragging || place == pointer_) return;
    const kvo::MapSize& size = document().grid().size();
    std::vector<int> cells = kvo::cellsOnLine(pointer_, place, size);
    if (pointer_.onMap(size)) cells.erase(cells.begin());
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
    document().paint(stepName(), cells, stroke_);
    lastPainted_ = kvo::CellPlace::of(cells.back(), document().grid().size());
}

} // namespace kvo::ui
