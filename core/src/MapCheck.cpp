#include "kvo/MapCheck.h"

#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TextFile.h"
#include "kvo/TileCatalogue.h"

#include <algorithm>

namespace kvo {

namespace {

constexpr char kRowEnd = '*';
constexpr std::size_t kColumns = kPlainMapSize.columns();
constexpr std::size_t kCells = kPlainMapSize.cells();
constexpr std::size_t kRowLength = kColumns + 1;

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// The text as the editor reads it: up to a byte 0x1A, and no further than its first byte that
// is neither a tile nor a row end (the editor stops there or reads no further anyway).
std::string_view readableText(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find(kEndOfText));
    const auto stop = std::find_if(text.begin(), text.end(),
                                   [](char c) { return c != kRowEnd && !isTileCharacter(c); });
    return text.substr(0, static_cast<std::size_t>(stop - text.begin()));
}

// Where the rows of `text`, which holds 500 tiles or more, first part from ten rows of 50 tiles
// each followed by "*".
std::string firstDeparture(std::string_view text) {
    std::size_t at = 0;
    for (int row = 1; row <= kPlainMapSize.rows(); ++row) {
        const std::string_view rest = text.substr(at);
        const std::size_t end = rest.find(kRowEnd);
        const std::string r = "row " + std::to_string(row);
        if (end == std::string_view::npos && rest.size() <= kColumns)
            return r + " ends without its '*'";
        if (end == std::string_view::npos || end > kColumns)
            return r + " goes on past 50 tiles without a '*'";
        if (end < kColumns)
            return r + " holds " + count(end, "tile", "tiles") + " before its '*', not 50";
        at += kRowLength;
    }
    return {}; // ten rows as written: what follows them is judged apart
}

const char kKeepsTheRest[] = "keeps the rest of the map shown before";

MapVerdict incomplete(std::string text) {
    return {MapVerdict::Kind::Incomplete, 1, std::move(text)};
}

MapVerdict judgeReadableMap(std::string_view bytes, bool more) {
    if (bytes.empty() && !more)
        return incomplete(std::string("the file is empty; the editor opens it without changing a "
                                      "cell and ") +
                          kKeepsTheRest);
    const std::string_view text = readableText(bytes);
    const auto tiles = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != kRowEnd; }));
    if (tiles == 0)
        return incomplete(std::string("the file holds no tiles; the editor opens it without "
                                      "changing a cell and ") +
                          kKeepsTheRest);
    if (tiles < kCells)
        return incomplete(
            "the file holds " + count(tiles, "tile", "tiles") +
            ", fewer than a map's 500; the editor fills " +
            (tiles == 1 ? "cell 1 with it" : "cells 1 to " + std::to_string(tiles) + " with them") +
            " and " + kKeepsTheRest);
    const std::string departure = firstDeparture(text);
    if (departure.empty()) {
        const std::size_t after = bytes.size() - std::size_t{kMapFileSize};
        return incomplete("the map is complete, but " + std::string(more ? "more than " : "") +
                          count(after, "byte follows", "bytes follow") +
                          " its tenth '*'; the editor loads the map and leaves "
                          "them out, and Salvar drops them");
    }
    return incomplete(departure +
                      "; the editor reads the file's tiles one after another into rows of 50, "
                      "skipping every '*'" +
                      (tiles > kCells ? ", shows the first 500 and Salvar drops the rest" : ""));
}

} // namespace

bool isCompleteMap(std::string_view bytes) {
    if (bytes.size() != std::size_t{kMapFileSize}) return false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const bool rowEnd = at % kRowLength == kColumns;
        if (rowEnd ? bytes[at] != kRowEnd : !isTileCharacter(bytes[at])) return false;
    }
    return true;
}

MapVerdict judgeMapFile(std::string_view bytes, bool more) {
    if (!more && isCompleteMap(bytes)) return {};
    if (const std::optional<JoinedMap> joined = recogniseJoinedMap(bytes))
        return {MapVerdict::Kind::Joined, joined->maps(),
                joinedMapDescription(joined->maps()) + ", not a single map"};
    MapGrid grid;
    readMapText(grid, bytes);
    return judgeReadableMap(bytes, more);
}

} // namespace kvo
