#pragma once
// The editing tools and which of them the map view's pointer works with: the tool chosen in
// the menu or the tool strip, or a paste while one is on its way, after which the chosen tool
// takes over again. Another map in the document's place ends what the working tool was doing.

#include "tools/Tool.h"

#include "kvo/TileBlock.h"

#include <array>
#include <memory>

namespace kvo::ui {

class MapDocument;
class PasteTool;

enum class ToolKind { Pencil, Rectangle, Fill, Select, EdgeBrush };
inline constexpr int kToolKinds = 5;

class ToolBox : public QObject {
    Q_OBJECT
public:
    explicit ToolBox(MapDocument& document);
    ~ToolBox() override;

    // `kind` takes over; what the working tool was in the middle of ends, a paste too.
    void choose(ToolKind kind);
    // The block follows the pointer from `at` on until a press lays it, or Esc.
    void paste(kvo::TileBlock block, std::optional<kvo::CellPlace> at);
    // Esc: what the working tool is in the middle of ends; with nothing to end, the selection
    // is dropped.
    void cancel();

    // The pointer over the map, for the working tool.
    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers);
    void move(kvo::CellPlace place, bool dragging);
    void release(kvo::CellPlace place);
    std::optional<kvo::CellArea> overlayArea() const;
    void drawOverlay(OverlayPainter& painter) const;

signals:
    void chosenChanged(ToolKind kind);
    // What the working tool shows over the map has changed.
    void overlayChanged();

private:
    Tool& working() const { return *working_; }
    void setWorking(Tool& tool);

    MapDocument& document_;
    std::array<std::unique_ptr<Tool>, kToolKinds> tools_;
    std::unique_ptr<PasteTool> paste_;
    ToolKind chosen_ = ToolKind::Pencil;
    Tool* working_ = nullptr;
};

} // namespace kvo::ui
