// kvo-map reach [--joined] [--jump-height H] [--jump-length L] [--player-height P] [--start COL]
// [--json] MAP...: can each level be played? One line per file (one JSON object with --json):
// whether a run from the start reaches the last column and in how many moves, which bonuses it
// cannot reach and where it gets stuck, or where the run ends and why. A joined map is one
// level, its cells named with their map as diff names them.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapGrid.h"
#include "kvo/Reachability.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>

namespace kvo::cli {

namespace {

constexpr int kMapColumns = MapSize::kMapColumns;

// The model the options ask for, with --start from 1 still unchecked against any width; false
// after saying on stderr which option is out of range.
bool modelOf(const Invocation& invocation, ReachModel& model) {
    const struct {
        const char* name;
        int ReachModel::*number;
        ReachModel::Range range;
    } numbers[] = {
        {"--jump-height", &ReachModel::jumpHeight, ReachModel::kJumpHeights},
        {"--jump-length", &ReachModel::jumpLength, ReachModel::kJumpLengths},
        {"--player-height", &ReachModel::playerHeight, ReachModel::kPlayerHeights},
    };
    for (const auto& n : numbers) {
        const std::string* text = invocation.value(n.name);
        if (!text) continue;
        const std::optional<int> value = n.range.read(*text);
        if (!value) {
            std::cerr << "kvo-map reach: " << n.name << " takes a whole number from "
                      << n.range.least << " to " << n.range.most << '\n';
            return false;
        }
        model.*n.number = *value;
    }
    if (const std::string* text = invocation.value("--start")) {
        const std::optional<int> column =
            ReachModel::Range{1, JoinedMap::kMostMaps * kMapColumns}.read(*text);
        if (!column) {
            std::cerr << "kvo-map reach: --start takes a whole number from 1 to the level's "
                         "width\n";
            return false;
        }
        model.startColumn = *column - 1;
    }
    return true;
}

// How the cells of a level of `maps` maps are named: as diff names them, with their map when
// there are several.
class Names {
public:
    explicit Names(int maps) : joined_(maps > 1) {}

    std::string cell(LevelCell c) const {
        return mapOf(c.column) + "row " + number(c.row) + ", column " + columnIn(c.column) +
               " (cell " + std::to_string(c.row * kMapColumns + c.column % kMapColumns + 1) + ")";
    }
    std::string place(LevelCell c) const {
        return mapOf(c.column) + "row " + number(c.row) + ", column " + columnIn(c.column);
    }
    std::string column(int c) const { return mapOf(c) + "column " + columnIn(c); }
    // Columns `first` ... `last`, after what they share.
    std::string columns(const std::string& shared, int first, int last) const {
        if (sameMap(first, last))
            return mapOf(first) + shared + span("column", columnIn(first), columnIn(last));
        return shared + column(first) + " to " + column(last);
    }
    std::string rowRun(int row, int first, int last) const {
        return columns(span("row", number(row), number(row)) + ", ", first, last);
    }
    std::string box(int top, int bottom, int left, int right) const {
        return columns(span("row", number(top), number(bottom)) + ", ", left, right);
    }

    static std::string span(const std::string& what, const std::string& first,
                            const std::string& last) {
        return first == last ? what + " " + first : what + "s " + first + "-" + last;
    }
    static std::string number(int fromZero) { return std::to_string(fromZero + 1); }

private:
    bool sameMap(int a, int b) const { return !joined_ || a / kMapColumns == b / kMapColumns; }
    std::string mapOf(int column) const {
        return joined_ ? "map " + std::to_string(column / kMapColumns + 1) + ", " : "";
    }
    std::string columnIn(int column) const {
        return std::to_string((joined_ ? column % kMapColumns : column) + 1);
    }

    bool joined_;
};

std::string counted(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "lava at row 8, columns 30-33", or what else ends the run.
std::string causeText(const RunEnd& end, const Names& names) {
    switch (end.cause) {
    case RunEndCause::NoStand:
    case RunEndCause::Unknown:
        return "";
    case RunEndCause::Lava:
        return "lava at " + names.rowRun(end.first.row, end.first.column, end.last.column);
    case RunEndCause::Spikes:
        return "spikes at " + names.rowRun(end.first.row, end.first.column, end.last.column);
    case RunEndCause::Wall:
        return "a wall " + std::to_string(end.last.row - end.first.row + 1) + " high at " +
               names.column(end.first.column) + ", " +
               Names::span("row", Names::number(end.first.row), Names::number(end.last.row));
    case RunEndCause::LowCeiling:
        return "a ceiling too low at " + names.place(end.first);
    case RunEndCause::Gap:
        return "a gap of " +
               counted(static_cast<std::size_t>(end.last.column - end.first.column + 1), "column",
                       "columns") +
               " at " + names.columns("", end.first.column, end.last.column);
    case RunEndCause::Bottom:
        break;
    }
    return "the bottom below " + names.columns("", end.first.column, end.last.column);
}

// "the run ends at column 29 (lava at row 8, columns 30-33)", "no stand to start on".
std::string runEndText(const RunEnd& end, const ReachModel& model, const Names& names) {
    if (end.cause == RunEndCause::NoStand)
        return "no stand to start on" +
               (model.startColumn ? " in " + names.column(*model.startColumn) : std::string());
    const std::string cause = causeText(end, names);
    return "the run ends at " + names.column(end.column) +
           (cause.empty() ? "" : " (" + cause + ")");
}

std::string bonusText(const Reach& reach, const Names& names) {
    if (reach.bonuses.empty()) return "no bonuses";
    std::string text = std::to_string(reach.reachableBonuses()) + " of " +
                       counted(reach.bonuses.size(), "bonus", "bonuses") + " reachable";
    std::string separator = "; unreachable: ";
    for (const Bonus& bonus : reach.bonuses)
        if (!bonus.reachable) {
            text += separator + names.cell(bonus.cell);
            separator = ", ";
        }
    return text;
}

std::string deadEndText(const Reach& reach, const Names& names) {
    if (reach.deadEnds.empty()) return "no dead ends";
    std::string text = counted(reach.deadEnds.size(), "dead end", "dead ends") + " (";
    for (const DeadEnd& d : reach.deadEnds) {
        if (&d != &reach.deadEnds.front()) text += "; ";
        text += names.box(d.top, d.bottom, d.left, d.right);
    }
    return text + ")";
}

std::string lineText(const Reach& reach, const ReachModel& model, const Names& names) {
    if (!reach.finishable) return "not finishable: " + runEndText(*reach.runEnd, model, names);
    return "finishable in " + counted(reach.path.size(), "move", "moves") + "; " +
           bonusText(reach, names) + "; " + deadEndText(reach, names);
}

// ---- JSON, one object a line

std::string escapedHex(unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    return std::string("x") + digits[byte >> 4] + digits[byte & 15];
}

// `text` as a JSON string: quotes and backslashes escaped, a byte that is no part of a UTF-8
// character shown as "\xNN" (the text is visible() already: no control characters).
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        const std::size_t length = byte < 0x80       ? 1
                                   : byte >> 5 == 6  ? 2
                                   : byte >> 4 == 14 ? 3
                                   : byte >> 3 == 30 ? 4
                                                     : 0;
        bool whole = length > 0 && k + length <= text.size();
        for (std::size_t j = 1; whole && j < length; ++j)
            whole = (static_cast<unsigned char>(text[k + j]) >> 6) == 2;
        if (!whole) {
            out += "\\\\" + escapedHex(byte);
            continue;
        }
        if (byte == '"' || byte == '\\') out += '\\';
        out.append(text, k, length);
        k += length - 1;
    }
    return out + "\"";
}

std::string jsonCell(LevelCell c) {
    const int column = c.column % kMapColumns;
    return "{\"map\":" + std::to_string(c.column / kMapColumns + 1) +
           ",\"row\":" + std::to_string(c.row + 1) + ",\"column\":" + std::to_string(column + 1) +
           ",\"cell\":" + std::to_string(c.row * kMapColumns + column + 1) + "}";
}

std::string jsonCells(const std::vector<LevelCell>& cells) {
    std::string out = "[";
    for (const LevelCell c : cells) {
        if (out.size() > 1) out += ',';
        out += jsonCell(c);
    }
    return out + "]";
}

// The column reached last, the cause and the cells it spans (for no stand, the start column).
std::string jsonRunEnd(const Reach& reach, const ReachModel& model, const Names& names) {
    if (!reach.runEnd) return "null";
    static const char* const causes[] = {"no stand",    "lava", "spikes", "wall",
                                         "low ceiling", "gap",  "bottom", "unknown"};
    const RunEnd& end = *reach.runEnd;
    const std::string column =
        end.column < 0 ? "null"
                       : "{\"map\":" + std::to_string(end.column / kMapColumns + 1) +
                             ",\"column\":" + std::to_string(end.column % kMapColumns + 1) + "}";
    return "{\"cause\":" + jsonString(causes[static_cast<int>(end.cause)]) +
           ",\"column\":" + column + ",\"from\":" + jsonCell(end.first) +
           ",\"to\":" + jsonCell(end.last) +
           ",\"text\":" + jsonString(runEndText(end, model, names)) + "}";
}

std::string jsonObject(const std::string& file, int maps, const Reach& reach,
                       const ReachModel& model) {
    const Names names(maps);
    std::vector<LevelCell> unreachable;
    for (const Bonus& bonus : reach.bonuses)
        if (!bonus.reachable) unreachable.push_back(bonus.cell);
    std::ostringstream out;
    out << "{\"file\":" << jsonString(visible(file)) << ",\"maps\":" << maps
        << ",\"jumpHeight\":" << model.jumpHeight << ",\"jumpLength\":" << model.jumpLength
        << ",\"playerHeight\":" << model.playerHeight
        << ",\"finishable\":" << (reach.finishable ? "true" : "false")
        << ",\"moves\":" << (reach.finishable ? std::to_string(reach.path.size()) : "null")
        << ",\"start\":" << (reach.start ? jsonCell(*reach.start) : "null") << ",\"path\":"
        << jsonCells(reach.finishable ? reach.pathCells() : std::vector<LevelCell>{})
        << ",\"bonuses\":" << reach.bonuses.size()
        << ",\"reachableBonuses\":" << reach.reachableBonuses()
        << ",\"unreachable\":" << jsonCells(unreachable) << ",\"deadEnds\":[";
    for (std::size_t k = 0; k < reach.deadEnds.size(); ++k)
        out << (k ? "," : "") << "{\"text\":"
            << jsonString(names.box(reach.deadEnds[k].top, reach.deadEnds[k].bottom,
                                    reach.deadEnds[k].left, reach.deadEnds[k].right))
            << ",\"cells\":" << jsonCells(reach.deadEnds[k].cells) << "}";
    out << "],\"runEnd\":" << jsonRunEnd(reach, model, names) << "}";
    return out.str();
}

// ---- the verb

// The status of one file: 0 finishable with every bonus, 1 not, 2 unread; its answer printed.
int reachOne(const std::string& path, const Invocation& invocation, ReachModel model) {
    const bool json = invocation.has("--json");
    try {
        const JoinedMap tiles = readTileRows(invocation, path);
        const LevelTiles level = levelTilesOf(tiles);
        if (model.startColumn && *model.startColumn >= level.width)
            throw ToolError(visible(path) + ": --start " + std::to_string(*model.startColumn + 1) +
                            " lies beyond the level's " + std::to_string(level.width) + " columns");
        const Reach reach = checkReach(level, model);
        if (json)
            std::cout << jsonObject(path, tiles.maps(), reach, model) << '\n';
        else
            std::cout << visible(path) << ": " << lineText(reach, model, Names(tiles.maps()))
                      << '\n';
        const bool everyBonus = reach.reachableBonuses() == static_cast<int>(reach.bonuses.size());
        return reach.finishable && everyBonus ? kDone : kFailed;
    } catch (const std::exception&) {
        const std::string text = failureText(path);
        std::cerr << text << '\n';
        if (json)
            std::cout << "{\"file\":" << jsonString(visible(path))
                      << ",\"error\":" << jsonString(text) << "}\n";
        return kUsage;
    }
}

} // namespace

int reachVerb(const Invocation& invocation) {
    ReachModel model;
    if (!modelOf(invocation, model)) return kUsage;
    int status = kDone;
    for (const std::string& path : invocation.operands)
        status = std::max(status, reachOne(path, invocation, model));
    std::cout.flush();
    return status;
}

} // namespace kvo::cli
