#pragma once
// Map files and joined map files as text, made from seeds so that every map and row differs.

#include <string>
#include <vector>

// Map `seed` as the editor writes it: cell n holds tile (seed + n - 1) mod 17, so neighbouring
// cells and maps of different seeds differ.
inline std::string seededMapText(int seed) {
    static const char tiles[] = "0123456789ABCDEFG";
    std::string text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 50; ++column)
            text += tiles[(seed + 50 * row + column) % 17];
        text += '*';
    }
    return text;
}

// Row r of every map of `maps` (map texts as the editor writes them) side by side, each joined
// row followed by `end`, as the joiner writes them.
inline std::string joinedText(const std::vector<std::string>& maps, const std::string& end) {
    std::string text;
    for (std::size_t row = 0; row < 10; ++row) {
        for (const std::string& map : maps)
            text += map.substr(51 * row, 50);
        text += end;
    }
    return text;
}

// The joined text of the seeded maps `seeds`.
inline std::string joinedSeededText(const std::vector<int>& seeds, const std::string& end) {
    std::vector<std::string> maps;
    for (const int seed : seeds)
        maps.push_back(seededMapText(seed));
    return joinedText(maps, end);
}
