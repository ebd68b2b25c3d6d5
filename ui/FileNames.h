#pragma once
// The file names the file commands work with, kept as the file system names them (bytes,
// UTF-8 on Linux).

#include <string>

namespace kvo::ui {

struct FileNames {
    std::string currentFileName; // where Salvar writes; empty at start
    std::string captionFileName; // the path Abrir shows in the caption
    std::string openCandidate;   // the path about to be pushed to the recent files or reopened
};

} // namespace kvo::ui
