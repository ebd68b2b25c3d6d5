#pragma once
// What the map text files, the plain and the joined map, share: the file dialogs' entry, and a
// file that is the map's text and nothing else, so that a save writes it whole.

#include "kvo/FormatFiles.h"
#include "kvo/MapFormat.h"

namespace kvo {

class TextMapFormat : public MapFormat {
public:
    FileFilter filter() const override {
        return {"Arquivos de texto (*.txt)", "Arquivo de texto (*.txt)", "*.txt"};
    }
    bool editorOpens() const override { return true; }
    std::vector<FileContent> write(const JoinedMap& map, const std::string& path,
                                   const WriteContext&) const override {
        return {{path, checkedText(map, path)}};
    }
    std::string rewrite(const JoinedMap& map, const std::string& path,
                        const EarlierFile&) const override {
        return checkedText(map, path);
    }

protected:
    // The file's text of `map`, of a size the format holds.
    virtual std::string text(const JoinedMap& map) const = 0;

private:
    std::string checkedText(const JoinedMap& map, const std::string& path) const {
        if (!holds(map.tiles.size())) throw FileRefusal(visible(path) + ": " + refusal());
        return text(map);
    }
};

} // namespace kvo
