// Feeds arbitrary bytes to the joined-map reader, its writing back, the complete-map check and to
// the join (as two slots), checking what each may give back.

#include "TempFolder.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapCheck.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A joined map read is ten rows of 50n tiles, n = 1 ... 10, and its text is the file's text;
// writing a map back into its place with the same tiles leaves that text as it was.
void checkJoinedMap(const std::string& bytes, const std::string& path,
                    const std::string& otherMapPath) {
    kvo::JoinedMap map;
    try {
        map = kvo::joinedMapOfText(bytes);
    } catch (const kvo::JoinedMapError&) {
        if (kvo::recogniseJoinedMap(bytes)) std::abort();
        return;
    }
    if (map.maps() < 1 || map.maps() > 10 || map.tiles.size() != kvo::MapSize::ofMaps(map.maps()))
        std::abort();
    for (int cell = 1; cell <= map.tiles.size().cells(); ++cell)
        if (map.tiles.tileAt(cell) < 0 || map.tiles.tileAt(cell) > 16) std::abort();
    const std::string text = bytes.substr(0, bytes.find('\x1A'));
    if (kvo::joinedMapText(map) != text) std::abort();
    if (kvo::recogniseJoinedMap(bytes).has_value() != (map.maps() > 1)) std::abort();
    kvo::MapGrid grid;
    kvo::readMapOfJoinedMap(grid, map, map.maps());
    const std::string copy = readBytes(path);
    kvo::writeMapIntoJoinedFile(grid, path, map.maps(), map.maps());
    if (readBytes(path) != text) std::abort();
    // Another map in its place changes its cells only.
    kvo::readMapFile(grid, otherMapPath);
    kvo::writeMapIntoJoinedFile(grid, path, 1, map.maps());
    const kvo::JoinedMap written = kvo::joinedMapOfText(readBytes(path));
    if (written.rowEnds != map.rowEnds || written.maps() != map.maps()) std::abort();
}

// A verdict of "complete" is the written layout and nothing else; the others say what they are.
void checkVerdict(const std::string& bytes) {
    try {
        const kvo::MapVerdict verdict = kvo::judgeMapFile(bytes, false);
        const bool complete = verdict.kind == kvo::MapVerdict::Kind::Complete;
        if (complete != kvo::isCompleteMap(bytes) || complete == !verdict.text.empty())
            std::abort();
    } catch (const kvo::MapCharacterError&) {
        if (kvo::recogniseJoinedMap(bytes)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    static const std::string otherMap = folder.write("other.txt", std::string(500, 'G'));
    const std::string bytes(data, data + size);
    const std::string input = folder.write("in.txt", bytes);
    checkVerdict(bytes);

    // Rows take no "*", so the joined file has exactly its ten row ends and at most 2 x 510
    // characters beside them.
    kvo::JoinRequest request;
    request.inputs[0] = input;
    request.inputs[3] = input;
    request.output = folder.file("out.txt");
    int incomplete = 0;
    if (kvo::joinMaps(
            request, [](int) { std::abort(); }, [&](int) { ++incomplete; }) !=
        kvo::JoinOutcome::Written)
        std::abort();
    const std::string out = readBytes(request.output);
    if (std::count(out.begin(), out.end(), '*') != 10 || out.size() > 1030) std::abort();
    // Two complete maps make a joined map of two.
    if ((incomplete == 0) != kvo::recogniseJoinedMap(out).has_value()) std::abort();

    checkJoinedMap(bytes, input, otherMap);
    return 0;
}
