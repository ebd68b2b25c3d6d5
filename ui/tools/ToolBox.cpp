#include "tools/ToolBox.h"

#include "tools/PencilTool.h"

namespace kvo::ui {

ToolBox::ToolBox(MapDocument& document) : pencil_(std::make_unique<PencilTool>(document)) {}

ToolBox::~ToolBox() = default;

} // namespace kvo::ui
