#include "tools/FillTool.h"

#include "document/MapDocument.h"

#include "kvo/BuiltinPictures.h"

namespace kvo::ui {

FillTool::FillTool(MapDocument& document)
    : Tool(document, {"Preencher", "Preencher1", "toolFill", "F",
                      "Preencher (F): pinta toda a região de células iguais à célula clicada",
                      kvo::pictures::editIcon(kvo::pictures::EditIcon::Fill)}) {}

void FillTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    const kvo::MapSize& size = document().grid().size();
    if (!place.onMap(size)) return;
    document().paint(stepName(), kvo::regionOf(document().grid(), place.cell(size)));
}

} // namespace kvo::ui
