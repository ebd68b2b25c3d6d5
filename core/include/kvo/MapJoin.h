#pragma once
// The map joiner: up to ten map files placed side by side, row r of the joined file being row r
// of every input in slot order. A window and kvo-map join both run it.

#include "kvo/Errors.h"
#include "kvo/JoinedMap.h"
#include "kvo/TextFile.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace kvo {

inline constexpr int kJoinSlots = 10;
inline constexpr int kJoinRows = 10;
// Every input is read for exactly this many characters: ten rows of 50 tiles and a "*" each.
inline constexpr int kJoinReadLength = 510;

enum class JoinOutcome { NoOutputPath, Written };

struct JoinRequest {
    std::array<std::string, kJoinSlots> inputs; // slot k at index k - 1; empty: slot not used
    std::string output;
    RowEnding rowEnding = RowEnding::Star;
    Openable openable = Openable::RegularFiles; // which inputs are read
    LockWait outputWait;                        // how long the output's lock is waited for
};

// Hears of a slot 1 ... 10.
using SlotReport = std::function<void(int slot)>;

// An input/output error of the join with the file it arose on, the input of slot 1 ... 10 or
// the output (slot 0); its text is the error's own.
class JoinFileError : public InOutError {
public:
    JoinFileError(const InOutError& error, std::string path, int slot)
        : InOutError(error), path_(std::move(path)), slot_(slot) {}
    const std::string& path() const noexcept { return path_; }
    int slot() const noexcept { return slot_; }

private:
    std::string path_;
    int slot_;
};

// Reads the slots in order, 510 characters each through the text-file layer (a 0x1A or the end
// of the file gives 0x1A from then on; line-break bytes are characters like any other); "*"
// moves to the next row, every other character goes to the current row. Characters after an
// input's tenth "*" have no row and are dropped. `rejected` hears of each slot whose non-empty
// path names no file (a wrong name, a folder) before later slots are read, `incomplete` of each
// input whose 510 characters are no complete map (MapCheck.h), which leaves the joined file no
// joined map. Once every input is read and closed the output is replaced atomically, so it
// may name one of the inputs and a failed write leaves the earlier file as it was.
// An input/output error of any input or of the output ends the join with a JoinFileError,
// and so does an InterruptedSaveError of either (AtomicFile.h); nothing is written then.
JoinOutcome joinMaps(const JoinRequest& request, const SlotReport& rejected,
                     const SlotReport& incomplete = {});

// The joiner's texts, UTF-8, with "\r" where the line breaks.
// "Arquivo 02" for slot 2, as the joiner's labels name the slots.
std::string slotName(int slot);
// "Arquivo 02: Nome de arquivo ou diretório inválido..." for slot 2.
std::string rejectedSlotMessage(int slot);
// "Verifique o nome do arquivo a ser gravado..."
std::string noOutputPathMessage();
// "O arquivo: " + path + "\r" + "foi gravado..."
std::string joinWrittenMessage(const std::string& output);

} // namespace kvo
