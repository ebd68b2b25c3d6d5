#include "tools/Tool.h"

namespace kvo::ui {

void Tool::move(kvo::CellPlace, bool) {}

void Tool::release(kvo::CellPlace) {}

} // namespace kvo::ui
