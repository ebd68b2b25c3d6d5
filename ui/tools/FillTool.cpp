#include "tools/FillTool.h"

#include "document/MapDocument.h"

namespace kvo::ui {

void FillTool::press(kvo::CellPlace place, Qt::KeyboardModifiers) {
    if (!place.onMap()) return;
    document_.paint(QString::fromUtf8("Preencher"), kvo::regionOf(document_.grid(), place.cell()));
}

} // namespace kvo::ui
