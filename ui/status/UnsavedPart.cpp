#include "status/UnsavedPart.h"

#include "document/MapDocument.h"
#include "status/StatusRow.h"

namespace kvo::ui {

void showUnsavedChanges(const MapDocument& document, StatusRow& status) {
    const auto show = [&status](bool modified) {
        status.setPart(StatusPart::Unsaved, modified ? QStringLiteral("Alterado") : QString());
    };
    show(document.isModified());
    QObject::connect(&document, &MapDocument::modifiedChanged, &status, show);
}

} // namespace kvo::ui
