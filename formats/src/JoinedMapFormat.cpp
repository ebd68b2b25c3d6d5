// The joined map file (JoinedMap.h): ten rows of 50n tiles, as the map joiner writes n maps.
// Told apart from a plain map when it holds 2 ... 10 maps.

#include "TextMapFilter.h"

#include "kvo/FormatFiles.h"

#include <memory>

namespace kvo {

namespace {

class JoinedMapFormat final : public MapFormat {
public:
    std::string name() const override { return "joined"; }
    FileFilter filter() const override { return textMapFilter(); }
    bool editorOpens() const override { return true; }
    bool offersMapsAlone() const override { return true; }
    bool recognises(std::string_view bytes) const override {
        return recogniseJoinedMap(bytes).has_value();
    }
    MapRead read(const FileStart& file) const override {
        return {joinedMapOfText(file.bytes), {file.path}, file.bytes};
    }
    bool holds(const MapSize& size) const override { return isJoinedMapSize(size); }
    std::string refusal() const override {
        return "a joined map holds 1 ... 10 maps of 50 x 10 tiles side by side";
    }
    std::vector<FileContent> write(const JoinedMap& map, const std::string& path,
                                   const WriteContext&) const override {
        return {{path, text(map, path)}};
    }
    std::string rewrite(const JoinedMap& map, const std::string& path,
                        const EarlierFile&) const override {
        return text(map, path);
    }

private:
    std::string text(const JoinedMap& map, const std::string& path) const {
        if (!holds(map.tiles.size())) throw FileRefusal(visible(path) + ": " + refusal());
        return joinedMapText(map);
    }
};

} // namespace

std::unique_ptr<MapFormat> joinedMapFormat() { return std::make_unique<JoinedMapFormat>(); }

} // namespace kvo
