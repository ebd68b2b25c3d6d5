#pragma once
// The shapes the edge pieces are checked on, each in an otherwise empty map: as a designer draws
// it (any piece of a material stands for that material; '0' is left empty) and with the pieces
// the rules give it. The edge brush and `kvo-map retile` are both held to this table.

#include <string>
#include <vector>

struct EdgeShape {
    const char* name;
    int top, left; // row and column, from 1, of the shape's top-left cell
    std::vector<std::string> drawn;
    std::vector<std::string> pieces;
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
    {"the map's top-right corner", 1, 48, {"CCC", "CCC"}, {"BBB", "BBB"}},
};

// The 500 tile characters of an empty map (cell n at n - 1) with `rows` placed as `shape` is.
inline std::string cellsWith(const EdgeShape& shape, const std::vector<std::string>& rows) {
    std::string cells(500, '0');
    for (std::size_t r = 0; r < rows.size(); ++r)
        cells.replace(50 * (shape.top - 1 + r) + shape.left - 1, rows[r].size(), rows[r]);
    return cells;
}

// `cells` as ten rows of 50, each followed by `end`: "*" gives the map file, "\n" lines that a
// failing comparison shows one under the other.
inline std::string rowsOf(const std::string& cells, const std::string& end) {
    std::string rows;
    for (std::size_t row = 0; row < 10; ++row)
        rows += cells.substr(50 * row, 50) + end;
    return rows;
}
