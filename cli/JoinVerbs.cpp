// kvo-map join [--line-breaks] [--verbose] OUT [IN1 ... IN10]: the editor's map joiner, slot k
// being the k-th input, with the joiner's messages; and kvo-map split JOINED PREFIX, its way
// back.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapJoin.h"

#include <algorithm>
#include <iostream>

namespace kvo::cli {

namespace {

// "FILE: Arquivo 02: ...", the slot's file first as in every message of the tool; `message`
// names the slot.
void reportSlot(const JoinRequest& request, int slot, const std::string& message) {
    std::cerr << visible(request.inputs[static_cast<std::size_t>(slot - 1)] + ": " + message)
              << '\n';
}

// The joiner's success message, its line break ending its first line here.
void reportWritten(const std::string& output) {
    std::string written = joinWrittenMessage(visible(output));
    written[written.rfind('\r')] = '\n';
    std::cout << written << '\n';
}

} // namespace

// Exits 1 when a slot names no file or holds no complete map (the joined file is written all
// the same, as the joiner writes it), or when a file cannot be read or written (nothing is).
int joinVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    JoinRequest request;
    request.output = operands[0];
    std::copy(operands.begin() + 1, operands.end(), request.inputs.begin());
    request.rowEnding = invocation.has("--line-breaks") ? RowEnding::LineBreak : RowEnding::Star;
    request.openable = Openable::AlsoPipesAndDevices;
    bool slotFailed = false;
    JoinOutcome outcome;
    try {
        outcome = joinMaps(
            request,
            [&](int slot) {
                slotFailed = true;
                reportSlot(request, slot, rejectedSlotMessage(slot));
            },
            [&](int slot) {
                slotFailed = true;
                reportSlot(request, slot,
                           slotName(slot) +
                               ": no complete map (ten rows of 50 tiles, each followed by '*'); "
                               "its first 510 characters were joined as they are");
            });
    } catch (const JoinFileError& error) {
        if (error.slot() > 0)
            reportSlot(request, error.slot(), slotName(error.slot()) + ": " + error.what());
        else
            std::cerr << failureText(error.path()) << '\n';
        return kFailed;
    } catch (const std::exception&) {
        return reportFailure();
    }
    if (outcome == JoinOutcome::NoOutputPath) {
        std::cerr << noOutputPathMessage() << '\n';
        return kFailed;
    }
    if (invocation.has("--verbose")) reportWritten(request.output);
    return slotFailed ? kFailed : kDone;
}

// Writes map k of JOINED to PREFIX-k.txt, every one of them or none, once no output would
// replace the input. A file whose rows end in different ways is refused: the joiner ends every
// row alike, so no join of the maps would give it back.
int splitVerb(const Invocation& invocation) {
    const std::string &joinedPath = invocation.operands[0], &prefix = invocation.operands[1];
    try {
        refuseFolderAsOutput(prefix);
        const JoinedMap joined = readTileRows(*invocation.formats, joinedPath, true);
        refuseMixedRowEnds(joinedPath, joined,
                           "; the joiner ends every row alike, so no join of its maps would give "
                           "the file back, and nothing was written");
        std::vector<FileContent> outputs;
        for (int map = 1; map <= joined.maps(); ++map) {
            MapGrid grid;
            readMapOfJoinedMap(grid, joined, map);
            outputs.push_back({prefix + "-" + std::to_string(map) + ".txt", mapFileText(grid)});
        }
        writeOutputs(outputs, {joinedPath});
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
