#pragma once
// The file the map in the editor belongs to: where Salvar writes it, in which format, and what
// the caption names, kept as the file system names it (bytes, UTF-8 on Linux).

#include "kvo/JoinedMap.h"

#include <array>
#include <optional>
#include <string>

namespace kvo::ui {

// Which maps of a file of several side by side the editor shows and Salvar writes back: map
// `map` (1 ... maps) alone, or every one of them, the whole level.
struct JoinedMapPlace {
    static constexpr int kWholeLevel = 0;
    int map = 1;
    int maps = 1;

    bool wholeLevel() const { return map == kWholeLevel; }
    bool operator==(const JoinedMapPlace&) const = default;
};

struct CurrentFile {
    std::string path = {}; // empty while the map has no file
    // The map formats' name of the format Salvar writes the file in, the one it was read in or
    // the one Salvar como wrote; empty for the map file.
    std::string format = {};
    // Set while the file holds several maps side by side: the one edited, or all of them.
    std::optional<JoinedMapPlace> joinedMap = std::nullopt;
    // How the rows of the level's file end: kept by Salvar, written again by Salvar como.
    std::array<kvo::RowEnding, kvo::MapSize::kRows> rowEnds{};
    // Of a file that Salvar writes whole in a format other than the map file's: its text as the
    // editor read or last wrote it, which Salvar must find there again before it writes.
    std::optional<std::string> text = std::nullopt;
    // Salvar found no file at `path`; it stays off until a file is opened or saved under a name.
    bool missing = false;

    // Whether Salvar may write the map to its file.
    bool savable() const { return !path.empty() && !missing; }
    bool operator==(const CurrentFile&) const = default;
};

} // namespace kvo::ui
