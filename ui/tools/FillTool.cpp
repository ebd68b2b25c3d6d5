#include "tools/FillTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

void FillTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    const kvo::MapSize& size = document_.grid().size();
    if (!place.onMap(size)) return;
    document_.paint(QString::fromUtf8("Preencher"),
                    kvo::regionOf(document_.grid(), place.cell(size)));
}

} // namespace kvo::ui
