// The map text file of 50 x 10 tiles (MapFile.h): what the editor makes, and reads from any
// bytes as far as they hold tiles.

#include "TextMapFormat.h"

#include "kvo/MapFile.h"

#include <memory>

namespace kvo {

namespace {

class PlainMapFormat final : public TextMapFormat {
public:
    std::string name() const override { return "map"; }
    bool recognises(std::string_view) const override { return true; }
    MapRead read(const FileStart& file) const override {
        MapGrid grid;
        readMapText(grid, file.bytes);
        return {joinedMapOf(grid), {file.path}, file.bytes};
    }
    bool holds(const MapSize& size) const override { return size == kPlainMapSize; }
    std::string refusal() const override { return "a map file holds one map of 50 x 10 tiles"; }

protected:
    std::string text(const JoinedMap& map) const override { return mapFileText(map.tiles); }
};

} // namespace

std::unique_ptr<MapFormat> plainMapFormat() { return std::make_unique<PlainMapFormat>(); }

} // namespace kvo
