// kvo-map join [--line-breaks] OUT [IN1 ... IN10]: the editor's map joiner, slot k being the
// k-th input, with the joiner's messages.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapJoin.h"

#include <algorithm>
#include <iostream>

namespace kvo::cli {

int joinVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    JoinRequest request;
    request.output = operands[0];
    std::copy(operands.begin() + 1, operands.end(), request.inputs.begin());
    request.rowEnding = invocation.has("--line-breaks") ? RowEnding::LineBreak : RowEnding::Star;
    request.openable = Openable::AlsoPipesAndDevices;
    JoinOutcome outcome;
    try {
        outcome =
            joinMaps(request, [](int slot) { std::cerr << rejectedSlotMessage(slot) << '\n'; });
    } catch (const JoinFileError& error) {
        std::cerr << failureText(error.path()) << '\n';
        return kFailed;
    } catch (const std::exception&) {
        return reportFailure();
    }
    if (outcome == JoinOutcome::NoOutputPath) {
        std::cerr << noOutputPathMessage() << '\n';
        return kFailed;
    }
    // The message's line break ends its first line here.
    std::string written = joinWrittenMessage(visible(request.output));
    written[written.rfind('\r')] = '\n';
    std::cout << written << '\n';
    return kDone;
}

} // namespace kvo::cli
