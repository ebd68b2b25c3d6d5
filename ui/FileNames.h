#pragma once
// The file names the file commands work with, kept as the file system names them (bytes,
// UTF-8 on Linux).

#include <optional>
#include <string>

namespace kvo::ui {

// Map `map` (1 ... maps) of a joined map file: the one the editor shows and Salvar writes back.
struct JoinedMapPlace {
    int map = 1;
    int maps = 1;
    bool operator==(const JoinedMapPlace&) const = default;
};

struct FileNames {
    std::string currentFileName; // where Salvar writes; empty at start
    // Set while the current file is a joined map file: the map of it that is being edited.
    std::optional<JoinedMapPlace> joinedMap;
    std::string captionFileName; // the path Abrir shows in the caption
    std::string openCandidate;   // the path about to be pushed to the recent files or reopened
};

} // namespace kvo::ui
