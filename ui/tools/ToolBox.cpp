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
    : document_(document), tools_{std::make_unique<PencilTool>(document),
                                  std::make_unique<RectangleTool>(document),
                                  std::make_unique<FillTool>(document),
                                  std::make_unique<SelectTool>(document),
                                  std::make_unique<EdgeBrushTool>(document)},
      paste_(std::make_unique<PasteTool>(document)) {
    for (const auto& tool : tools_)
        connect(tool.get(), &Tool::overlayChanged, this, &ToolBox::overlayChanged);
    connect(paste_.get(), &Tool::overlayChanged, this, &ToolBox::overlayChanged);
    connect(paste_.get(), &PasteTool::finished, this,
            [this] { setWorking(*tools_[static_cast<std::size_t>(chosen_)]); });
    working_ = tools_[static_cast<std::size_t>(chosen_)].get();
    connect(&document, &MapDocument::replaced, this, [this] { working().cancel(); });
}

ToolBox::~ToolBox() = default;

void ToolBox::choose(ToolKind kind) {
    working().cancel();
    chosen_ = kind;
    setWorking(*tools_[static_cast<std::size_t>(kind)]);
    emit chosenChanged(kind);
}

void ToolBox::paste(kvo::TileBlock block, std::optional<kvo::CellPlace> at) {
    if (working_ != paste_.get()) working().cancel();
    setWorking(*paste_);
    paste_->start(std::move(block), at);
}

void ToolBox::cancel() {
    if (!working().cancel()) document_.select(std::nullopt);
}

void ToolBox::setWorking(Tool& tool) {
    if (working_ == &tool) return;
    working_ = &tool;
    emit overlayChanged();
}

void ToolBox::press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) {
    working().press(place, modifiers);
}

void ToolBox::move(kvo::CellPlace place, bool dragging) { working().move(place, dragging); }

void ToolBox::release(kvo::CellPlace place) { working().release(place); }

std::optional<kvo::CellArea> ToolBox::overlayArea() const { return working().overlayArea(); }

void ToolBox::drawOverlay(OverlayPainter& painter) const { working().drawOverlay(painter); }

} // namespace kvo::ui
