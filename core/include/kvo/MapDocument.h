#pragma once
// The map being edited together with the file names the file commands work with. Paths are
// kept as the file system names them (bytes, UTF-8 on Linux).

#include "kvo/MapGrid.h"

#include <string>

namespace kvo {

struct MapDocument {
    MapGrid grid;
    std::string currentFileName; // where Salvar writes; empty at start
    std::string captionFileName; // the path Abrir shows in the caption
    std::string openCandidate;   // the path about to be pushed to the recent files or reopened
};

} // namespace kvo
