// Feeds arbitrary bytes to the joined-map reader and to the join (as two slots), checking what
// each may give back.

#include "TempFolder.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapJoin.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string input = folder.write("in.txt", std::string(data, data + size));

    try {
        const kvo::JoinedMap map = kvo::readJoinedMap(input);
        if (map.maps < 1 || map.maps > 10) std::abort();
        for (const auto& row : map.rows) {
            if (row.size() != static_cast<std::size_t>(50 * map.maps)) std::abort();
            for (int tile : row)
                if (tile < 0 || tile > 16) std::abort();
        }
    } catch (const kvo::JoinedMapError&) {
    }

    // Rows take no "*", so the joined file has exactly its ten row ends and at most 2 x 510
    // characters beside them.
    kvo::JoinRequest request;
    request.inputs[0] = input;
    request.inputs[3] = input;
    request.output = folder.file("out.txt");
    if (kvo::joinMaps(request, [](int) { std::abort(); }) != kvo::JoinOutcome::Written)
        std::abort();
    const std::string out = readBytes(request.output);
    if (std::count(out.begin(), out.end(), '*') != 10 || out.size() > 1030) std::abort();
    return 0;
}
