#pragma once
// The shapes the edge pieces are checked on, each in an otherwise empty map: as a designer draws
// it (any piece of a material stands for that material; '0' is left empty) and with the pieces
// the rules give it. The edge brush and `kvo-map retile` are both held to this table.

#include <string>
#include <vector>

struct EdgeShape {
    const char* name;
    int top, left; // row and column, from 1, of the shape's top-left cell; a column below 1
                   // counts back from the map's right edge, 0 being its last
    std::vector<std::string> drawn;
    std::vector<std::string> pieces;

    // The column of the shape's left edge on a map `columns` wide.
    int leftOn(int columns) const { return left >= 1 ? left : columns + left; }
};

inline const std::vector<EdgeShape> kEdgeShapes = {
    {"a platform", 4, 10, {"11111", "11111", "11111"}, {"23334", "51116", "78889"}},
    {"a one-high ledge", 3, 20, {"15551"}, {"23334"}},
    {"a pit", 6, 30, {"1110111", "1110111", "1111111"}, {"2340234", "5160516", "7883889"}},
    {"a pillar", 2, 40, {"2", "1", "9"}, {"3", "1", "8"}},
    {"a lone block", 8, 5, {"9"}, {"3"}},
    {"water under lava", 4, 25, {"DDD", "BBB", "CCC"}, {"EEE", "CCC", "BBB"}},
    {"water against a block", 2, 2, {"11BB", "11BB"}, {"24CC", "79BB"}},
    {"the map's bottom-left corner", 9, 1, {"111", "111"}, {"334", "116"}},
    {"the map's top-right corner", 1, -2, {"CCC", "CCC"}, {"BBB", "BBB"}},
    {"the map's bottom-right corner", 9, -1, {"11", "11"}, {"23", "51"}},
};

// The tile characters of an empty map `columns` wide (cell n at n - 1) with `rows` placed as
// `shape` is.
inline std::string cellsWith(const EdgeShape& shape, const std::vector<std::string>& rows,
                             int columns = 50) {
    const std::size_t width = std::size_t(columns);
    std::string cells(10 * width, '0');
    for (std::size_t r = 0; r < rows.size(); ++r)
        cells.replace(width * (shape.top - 1 + r) + shape.leftOn(columns) - 1, rows[r].size(),
                      rows[r]);
    return cells;
}

// `cells` as ten rows, each followed by `end`: "*" gives the map file, "\n" lines that a
// failing comparison shows one under the other.
inline std::string rowsOf(const std::string& cells, const std::string& end) {
    const std::size_t width = cells.size() / 10;
    std::string rows;
    for (std::size_t row = 0; row < 10; ++row)
        rows += cells.substr(width * row, width) + end;
    return rows;
}
