// The joined map file (JoinedMap.h): ten rows of 50n tiles, as the map joiner writes n maps.
// Told apart from a plain map when it holds 2 ... 10 maps.

#include "TextMapFormat.h"

#include <memory>

namespace kvo {

namespace {

class JoinedMapFormat final : public TextMapFormat {
public:
    std::string name() const override { return "joined"; }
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

protected:
    std::string text(const JoinedMap& map) const override { return joinedMapText(map); }
};

} // namespace

std::unique_ptr<MapFormat> joinedMapFormat() { return std::make_unique<JoinedMapFormat>(); }

} // namespace kvo
