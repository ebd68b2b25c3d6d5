#include "tools/SelectTool.h"

#include "document/MapDocument.h"

#include "kvo/BuiltinPictures.h"

namespace kvo::ui {

SelectTool::SelectTool(MapDocument& document)
    : Tool(document, {"Seleção", "Selecao1", "toolSelect", "S",
                      "Seleção (S): arraste para selecionar; Ctrl+C copia, Ctrl+X recorta,\n"
                      "Delete apaga, Ctrl+V cola onde o ponteiro estiver, Esc desfaz a seleção",
                      kvo::pictures::editIcon(kvo::pictures::EditIcon::Select)}) {}

void SelectTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (drag_.start(place, document().grid().size())) document().select(drag_.area());
}

void SelectTool::move(kvo::CellPlace place, bool dragging) {
    if (dragging && drag_.follow(place)) document().select(drag_.area());
}

void SelectTool::release(kvo::CellPlace place) {
    if (!drag_.active()) return;
    drag_.follow(place);
    document().select(drag_.finish());
}

// A selection being dragged goes; one already made stays for the box to drop.
bool SelectTool::cancel() {
    if (!drag_.active()) return false;
    drag_.finish();
    document().select(std::nullopt);
    return true;
}

} // namespace kvo::ui
