#pragma once
// The edge brush: it strokes as the pencil does and lays the game's edge pieces on the way.
// With a block piece (1 ... 9), water (B, C) or lava (D, E) as the current tile, each cell passed
// takes that material, and it and its eight neighbours get the pieces their neighbours call for;
// tile 0 erases and re-chooses the neighbours the same way; any other tile is painted as the
// pencil paints it. One stroke is one undo step.

#include "tools/PencilTool.h"

namespace kvo::ui {

class EdgeBrushTool : public PencilTool {
    Q_OBJECT
public:
    explicit EdgeBrushTool(MapDocument& document);

protected:
    void paint(const std::vector<int>& cells, int stroke) override;
};

} // namespace kvo::ui
