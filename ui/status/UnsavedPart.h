#pragma once
// "Alterado" at the left end of the status row while the map holds changes that were not
// saved; the caption stays as it is.

namespace kvo::ui {

class MapDocument;
class StatusRow;

void showUnsavedChanges(const MapDocument& document, StatusRow& status);

} // namespace kvo::ui
