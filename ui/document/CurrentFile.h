#pragma once
// The file the map in the editor belongs to: where Salvar writes it and what the caption names,
// kept as the file system names it (bytes, UTF-8 on Linux).

#include <optional>
#include <string>

namespace kvo::ui {

// Map `map` (1 ... maps) of a joined map file: the one the editor shows and Salvar writes back.
struct JoinedMapPlace {
    int map = 1;
    int maps = 1;
    bool operator==(const JoinedMapPlace&) const = default;
};

struct CurrentFile {
    std::string path = {}; // empty while the map has no file
    // Set while the file is a joined map file: the map of it that is being edited.
    std::optional<JoinedMapPlace> joinedMap = std::nullopt;
    // Salvar found no file at `path`; it stays off until a file is opened or saved under a name.
    bool missing = false;

    // Whether Salvar may write the map to its file.
    bool savable() const { return !path.empty() && !missing; }
    bool operator==(const CurrentFile&) const = default;
};

} // namespace kvo::ui
