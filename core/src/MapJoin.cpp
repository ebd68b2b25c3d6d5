#include "kvo/MapJoin.h"

#include "kvo/AtomicFile.h"
#include "kvo/FileSystem.h"
#include "kvo/MapCheck.h"
#include "kvo/TextFile.h"

namespace kvo {

namespace {

using SlotRows = std::array<std::string, kJoinRows>;

constexpr char kRowEnd = '*';

struct SlotInput {
    SlotRows rows;
    bool complete = false; // the characters read are a complete map
};

SlotInput readSlot(const std::string& path, Openable openable) {
    SlotInput input;
    std::string read;
    TextFileReader file(path, openable);
    int row = 0;
    for (int n = 0; n < kJoinReadLength; ++n) {
        const char c = file.readChar();
        read += c;
        if (c == kRowEnd)
            ++row;
        else if (row < kJoinRows)
            input.rows[static_cast<std::size_t>(row)] += c;
    }
    file.close();
    input.complete = isCompleteMap(read);
    return input;
}

// Row r of the joined file is row r of every slot in slot order, then the row ending.
std::string joinedText(const std::array<SlotRows, kJoinSlots>& rows, RowEnding rowEnding) {
    std::string text;
    for (std::size_t r = 0; r < kJoinRows; ++r) {
        for (const SlotRows& slot : rows)
            text += slot[r];
        text += rowEnding == RowEnding::LineBreak ? "\r\n" : "*";
    }
    return text;
}

// Runs `step`, the work on `path` of `slot` (0 for the output); its input/output error names
// the file.
template <typename Step>
auto onFile(const std::string& path, int slot, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const InOutError& error) {
        throw JoinFileError(error, path, slot);
    }
}

} // namespace

JoinOutcome joinMaps(const JoinRequest& request, const SlotReport& rejected,
                     const SlotReport& incomplete) {
    std::array<SlotRows, kJoinSlots> rows;
    for (int slot = 1; slot <= kJoinSlots; ++slot) {
        const std::string& path = request.inputs[static_cast<std::size_t>(slot - 1)];
        if (fileExists(path)) {
            SlotInput input;
            onFile(path, slot, [&] {
                readReportingInterruptedSave(path,
                                             [&] { input = readSlot(path, request.openable); });
            });
            rows[static_cast<std::size_t>(slot - 1)] = std::move(input.rows);
            if (!input.complete && incomplete) incomplete(slot);
        } else if (!path.empty()) {
            rejected(slot);
        }
    }
    if (request.output.empty()) return JoinOutcome::NoOutputPath;
    onFile(request.output, 0, [&] {
        replaceFileContent(request.output, joinedText(rows, request.rowEnding), request.outputWait);
    });
    return JoinOutcome::Written;
}

std::string slotName(int slot) {
    std::string digits = std::to_string(slot);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return "Arquivo " + digits;
}

std::string rejectedSlotMessage(int slot) {
    return slotName(slot) + ": Nome de arquivo ou diretório inválido...";
}

std::string noOutputPathMessage() { return "Verifique o nome do arquivo a ser gravado..."; }

std::string joinWrittenMessage(const std::string& output) {
    return "O arquivo: " + output + "\rfoi gravado...";
}

} // namespace kvo
