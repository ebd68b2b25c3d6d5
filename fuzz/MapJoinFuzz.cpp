// Feeds the join up to ten inputs cut from arbitrary bytes, some slots left empty, some naming
// a missing file or a folder, and checks the joined file against the join worked out here:
// 510 characters of each input (0x1A from the first 0x1A or the end on), rows split at "*";
// an input whose 510 characters are no complete map is reported.
//
// Input: a flags byte (bit 0: rows end in a line break), two bytes of used slots and two of
// slots naming no file, then the inputs separated by the two bytes FF 00.

#include "TempFolder.h"
#include "kvo/MapCheck.h"
#include "kvo/MapJoin.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr char kSeparator[] = "\xFF";

std::vector<std::string> inputsOf(const std::string& bytes) {
    std::vector<std::string> inputs;
    const std::string separator(kSeparator, 2); // FF 00
    std::size_t start = 0;
    while (inputs.size() < kvo::kJoinSlots) {
        const std::size_t at = bytes.find(separator, start);
        inputs.push_back(
            bytes.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return inputs;
}

// The 510 characters the join reads of an input.
std::string readOf(const std::string& input) {
    std::string text = input.substr(0, input.find('\x1A'));
    text.resize(kvo::kJoinReadLength, '\x1A');
    return text;
}

// The rows an input gives: what its first 510 characters hold between the "*".
std::array<std::string, kvo::kJoinRows> rowsOf(const std::string& input) {
    const std::string text = readOf(input);
    std::array<std::string, kvo::kJoinRows> rows;
    std::size_t row = 0;
    for (char c : text) {
        if (c == '*')
            ++row;
        else if (row < rows.size())
            rows[row] += c;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    static const TempFolder folder;
    const bool lineBreaks = data[0] & 1;
    const unsigned used = data[1] | data[2] << 8, missing = data[3] | data[4] << 8;
    const std::vector<std::string> inputs = inputsOf(std::string(data + 5, data + size));

    kvo::JoinRequest request;
    request.rowEnding = lineBreaks ? kvo::RowEnding::LineBreak : kvo::RowEnding::Star;
    request.output = folder.file("out.txt");
    std::array<std::array<std::string, kvo::kJoinRows>, kvo::kJoinSlots> rows;
    std::vector<int> expectedRejected, expectedIncomplete;
    for (int slot = 1; slot <= kvo::kJoinSlots; ++slot) {
        const auto index = std::size_t(slot - 1);
        if (!(used >> index & 1)) continue;
        if (missing >> index & 1) {
            // A folder on odd slots, a name that is not there on even ones.
            request.inputs[index] = slot % 2 ? folder.path().string() : folder.file("none.txt");
            expectedRejected.push_back(slot);
            continue;
        }
        const std::string& input = inputs[index % inputs.size()];
        request.inputs[index] = folder.write("in" + std::to_string(slot) + ".txt", input);
        rows[index] = rowsOf(input);
        if (!kvo::isCompleteMap(readOf(input))) expectedIncomplete.push_back(slot);
    }

    std::vector<int> rejected, incomplete;
    if (kvo::joinMaps(
            request, [&](int slot) { rejected.push_back(slot); },
            [&](int slot) { incomplete.push_back(slot); }) != kvo::JoinOutcome::Written)
        std::abort();
    if (rejected != expectedRejected || incomplete != expectedIncomplete) std::abort();
    std::string expected;
    for (std::size_t r = 0; r < kvo::kJoinRows; ++r) {
        for (const auto& slot : rows)
            expected += slot[r];
        expected += lineBreaks ? "\r\n" : "*";
    }
    if (readBytes(request.output) != expected) std::abort();
    return 0;
}
