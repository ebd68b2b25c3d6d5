#include "tools/ToolBox.h"

#include "document/MapDocument.h"
#include "tools/EdgeBrushTool.h"
#include "tools/FillTool.h"
#include "tools/PasteTool.h"
#include "tools/PencilTool.h"
#include "tools/RectangleTool.h"
#include "tools/SelectTool.h"

namespace kvo::ui {

ToolBox::ToolBox(MapDocument& document)
    : document_(document), paste_(std::make_unique<PasteTool>(document)) {
    connect(paste_.get(), &Tool::overlayChanged, this, &ToolBox::overlayChanged);
    connect(paste_.get(), &PasteTool::finished, this, [this] { setWorking(*tools_[chosen_]); });
    connect(&document, &MapDocument::replaced, this, [this] {
        if (working_) working_->cancel();
    });
}

ToolBox::~ToolBox() = default;

void ToolBox::adopt(std::unique_ptr<Tool> tool) {
    connect(tool.get(), &Tool::overlayChanged, this, &ToolBox::overlayChanged);
    tools_.push_back(std::move(tool));
    if (!working_) working_ = tools_.front().get();
}

void ToolBox::choose(int index) {
    Tool& tool = *tools_.at(std::size_t(index));
    working_->cancel();
    chosen_ = index;
    setWorking(tool);
    emit chosenChanged(index);
}

void ToolBox::paste(kvo::TileBlock block, std::optional<kvo::CellPlace> at) {
    if (working_ != paste_.get()) working_->cancel();
    setWorking(*paste_);
    paste_->start(std::move(block), at);
}

void ToolBox::cancel() {
    if (!working_->cancel()) document_.select(std::nullopt);
}

void ToolBox::setWorking(Tool& tool) {
    if (working_ == &tool) return;
    working_ = &tool;
    emit workingChanged();
    emit overlayChanged();
}

void ToolBox::press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) {
    working_->press(place, modifiers);
}

void ToolBox::move(kvo::CellPlace place, bool dragging) { working_->move(place, dragging); }

void ToolBox::release(kvo::CellPlace place) { working_->release(place); }

void addBuiltInTools(ToolBox& tools) {
    tools.add<PencilTool>();
    tools.add<RectangleTool>();
    tools.add<FillTool>();
    tools.add<SelectTool>();
    tools.add<EdgeBrushTool>();
}

} // namespace kvo::ui
