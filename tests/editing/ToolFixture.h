#pragma once
// The editing tools without a window: a map document (a plain map unless the test clears it to
// another size), the tool box with the editor's own tools, and the pointer at cells as the map
// view reports it.

#include "document/MapDocument.h"
#include "tools/ToolBox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

class ToolFixture {
public:
    ToolFixture() { kvo::ui::addBuiltInTools(tools); }

    kvo::ui::MapDocument document;
    kvo::ui::ToolBox tools{document};

    // Chooses the tool whose item reads `caption` (UTF-8).
    void choose(const std::string& caption) {
        for (int place = 0; place < tools.count(); ++place)
            if (tools.tool(place).description().caption == caption) return tools.choose(place);
        throw std::invalid_argument("no tool " + caption);
    }
    kvo::CellPlace at(int cell) const { return kvo::CellPlace::of(cell, document.grid().size()); }
    // Pressed on the first cell, moved through the others with the button held, released on the
    // last.
    void drag(const std::vector<int>& cells, Qt::KeyboardModifiers modifiers = {}) {
        tools.press(at(cells.front()), modifiers);
        for (int cell : cells)
            tools.move(at(cell), true);
        tools.release(at(cells.back()));
    }
    void click(int cell, Qt::KeyboardModifiers modifiers = {}) { drag({cell}, modifiers); }

    // The tiles of row `row`'s first `columns` cells, as tile characters.
    std::string rowStart(int row, int columns = 10) const {
        std::string tiles;
        for (int column = 1; column <= columns; ++column)
            tiles += document.grid().cellChars()[document.grid().size().cellAt(row, column)];
        return tiles;
    }
    // The first `rows` rows' starts, one under the other.
    std::vector<std::string> topLeft(int rows, int columns = 10) const {
        std::vector<std::string> shown;
        for (int row = 1; row <= rows; ++row)
            shown.push_back(rowStart(row, columns));
        return shown;
    }
    int steps() { return document.history().count(); }
};
