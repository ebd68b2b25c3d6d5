#pragma once
// The editing tools and which of them the map view's pointer works with: the tool chosen in
// the menu, by its key or in the tool strip, or a paste while one is on its way, after which the
// chosen tool takes over again. Another map in the document's place ends what the working tool
// was doing. Tools are registered once, in the order their items and buttons show; the first one
// registered is chosen at the start.

#include "tools/Tool.h"

#include "kvo/TileBlock.h"

#include <memory>
#include <vector>

namespace kvo::ui {

class PasteTool;

class ToolBox : public QObject {
    Q_OBJECT
public:
    explicit ToolBox(MapDocument& document);
    ~ToolBox() override;

    // Registers a tool of type T, made for the box's document; its place is count() before.
    template <typename T>
    T& add() {
        auto tool = std::make_unique<T>(document_);
        T& added = *tool;
        adopt(std::move(tool));
        return added;
    }
    int count() const { return int(tools_.size()); }
    const Tool& tool(int index) const { return *tools_.at(std::size_t(index)); }

    int chosen() const { return chosen_; }
    // Tool `index` takes over; what the working tool was in the middle of ends, a paste too.
    void choose(int index);
    // The tool the pointer works now: the chosen one, or the paste on its way.
    const Tool& working() const { return *working_; }
    // The block follows the pointer from `at` on until a press lays it, or Esc.
    void paste(kvo::TileBlock block, std::optional<kvo::CellPlace> at);
    // Esc: what the working tool is in the middle of ends; with nothing to end, the selection
    // is dropped.
    void cancel();

    // The pointer over the map, for the working tool.
    void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers);
    void move(kvo::CellPlace place, bool dragging);
    void release(kvo::CellPlace place);
    std::optional<kvo::CellArea> overlayArea() const { return working_->overlayArea(); }
    void drawOverlay(OverlayPainter& painter) const { working_->drawOverlay(painter); }

signals:
    void chosenChanged(int index);
    // Another tool works the pointer now.
    void workingChanged();
    // What the working tool shows over the map has changed.
    void overlayChanged();

private:
    void adopt(std::unique_ptr<Tool> tool);
    void setWorking(Tool& tool);

    MapDocument& document_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::unique_ptr<PasteTool> paste_;
    int chosen_ = 0;
    Tool* working_ = nullptr;
};

// Registers the editor's own tools in their order: Lápis, Retângulo, Preencher, Seleção,
// Pincel de bordas.
void addBuiltInTools(ToolBox& tools);

} // namespace kvo::ui
