#include "WmfObjectTable.h"

#include "ByteFields.h"

#include <cstdint>
#include <optional>

namespace kvo::pictures::detail {

namespace {

// The record functions that create, select, delete or name objects, and save or restore the
// device context (libwmf's numbers).
enum Function : std::uint16_t {
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kRestoreDc = 0x0127,
    kInvertRegion = 0x012A,
    kPaintRegion = 0x012B,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kFillRegion = 0x0228,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kFrameRegion = 0x0429,
    kCreateRegion = 0x06FF,
};

enum class Kind { None, Brush, Pen, Font, Palette, Region };

constexpr int kStock = -1;
// libwmf looks for an empty slot from the first one on at every creation: a full table of 65535
// slots with one of them emptied and filled again, over and over, takes seconds a megabyte. A
// real metafile uses a few dozen slots.
constexpr std::int64_t kMostSlotsSearched = std::int64_t{1} << 24;

// The objects a device context has selected, each by the number of its creation.
struct Selection {
    int brush = kStock;
    int pen = kStock;
    int font = kStock;
};

struct Slot {
    Kind kind = Kind::None;
    int object = kStock;
};

struct Record {
    const QByteArray& bytes;
    qsizetype at;       // where its header begins
    std::int64_t words; // its parameter words
    std::uint16_t function;

    // Parameter `k`, or none beyond the record (libwmf refuses a record read past its end).
    std::optional<std::size_t> word(std::int64_t k) const {
        if (k >= words) return std::nullopt;
        return little16(bytes, at + kWmfRecordHeader + 2 * k);
    }
};

class Table {
public:
    explicit Table(int size) : slots_(std::size_t(size)) {}

    // Puts a new object of `kind` into the lowest empty slot, as libwmf does; false when the
    // table is full. libwmf selects every new brush, pen and font at once.
    bool create(Kind kind) {
        for (Slot& slot : slots_) {
            ++searched_;
            if (slot.kind != Kind::None) continue;
            slot = {kind, int(alive_.size())};
            alive_.push_back(true);
            selectFrom(slot);
            return true;
        }
        return false;
    }
    // A slot of another kind, or an empty one, leaves the selection as it is.
    void select(std::size_t index) { selectFrom(slots_[index]); }
    void remove(std::size_t index) {
        Slot& slot = slots_[index];
        if (slot.kind != Kind::None) alive_[std::size_t(slot.object)] = false;
        slot = {};
    }
    bool holds(std::size_t index, Kind kind) const {
        return index < slots_.size() && slots_[index].kind == kind;
    }
    bool inTable(std::size_t index) const { return index < slots_.size(); }
    int objectIn(std::size_t index) const { return slots_[index].object; }

    void save() { saved_.push_back(dc_); }
    bool restore() {
        if (saved_.empty()) return false;
        dc_ = saved_.back();
        saved_.pop_back();
        return true;
    }
    const Selection& selection() const { return dc_; }
    // The slots looked at so far to find empty ones.
    std::int64_t searched() const { return searched_; }

    WmfRecordUse use(const Record& record, qsizetype end, const Selection& in) const {
        WmfRecordUse played{record.at, end, record.function};
        played.stockBrush = !isLive(in.brush);
        played.stockPen = !isLive(in.pen);
        played.stockFont = !isLive(in.font);
        return played;
    }

private:
    bool isLive(int object) const { return object != kStock && alive_[std::size_t(object)]; }
    void selectFrom(const Slot& slot) {
        if (slot.kind == Kind::Brush) dc_.brush = slot.object;
        if (slot.kind == Kind::Pen) dc_.pen = slot.object;
        if (slot.kind == Kind::Font) dc_.font = slot.object;
    }

    std::vector<Slot> slots_;
    std::vector<bool> alive_; // by the number of each object's creation
    Selection dc_;
    std::vector<Selection> saved_;
    std::int64_t searched_ = 0;
};

std::optional<Kind> createdKind(std::uint16_t function) {
    switch (function) {
    case kCreateBrushIndirect:
    case kDibCreatePatternBrush:
        return Kind::Brush;
    case kCreatePenIndirect:
        return Kind::Pen;
    case kCreateFontIndirect:
        return Kind::Font;
    case kCreatePalette:
        return Kind::Palette;
    case kCreateRegion:
        return Kind::Region;
    default:
        return std::nullopt;
    }
}

// Plays one record's effect on `table`; false where libwmf refuses it. `during` is what the
// record draws with: the selection, or the brush a region fill names.
bool play(Table& table, const Record& record, Selection& during) {
    if (const std::optional<Kind> kind = createdKind(record.function)) {
        if (!table.create(*kind)) return false;
        during = table.selection();
        return true;
    }
    const std::size_t none = SIZE_MAX; // names no slot
    const std::size_t first = record.word(0).value_or(none), second = record.word(1).value_or(none);
    switch (record.function) {
    case kSelectObject:
    case kDeleteObject:
        if (!table.inTable(first)) return false;
        record.function == kSelectObject ? table.select(first) : table.remove(first);
        break;
    case kSaveDc:
        table.save();
        break;
    case kRestoreDc:
        if (!table.restore()) return false;
        break;
    case kFillRegion:
    case kFrameRegion:
        if (!table.holds(first, Kind::Region) || !table.holds(second, Kind::Brush)) return false;
        during = table.selection();
        during.brush = table.objectIn(second);
        return true;
    case kPaintRegion:
    case kInvertRegion:
        if (!table.holds(first, Kind::Region)) return false;
        break;
    default:
        break;
    }
    during = table.selection();
    return true;
}

} // namespace

std::optional<std::vector<WmfRecordUse>> followObjectTable(const QByteArray& bytes,
                                                           qsizetype firstRecord, int tableSize,
                                                           std::int64_t largestRecordWords) {
    std::vector<WmfRecordUse> records;
    Table table(tableSize);
    for (qsizetype at = firstRecord; at + kWmfRecordHeader <= bytes.size();) {
        const std::int64_t size = little32(bytes, at);
        const auto function = little16(bytes, at + 4);
        if (size == 3 && function == 0) break; // the end-of-file record
        const qsizetype end = at + 2 * size;
        if (size < 3 || size - 3 > largestRecordWords || end > bytes.size()) break;
        const Record record{bytes, at, size - 3, function};
        Selection during;
        if (!play(table, record, during)) break;
        if (table.searched() > kMostSlotsSearched) return std::nullopt;
        records.push_back(table.use(record, end, during));
        at = end;
    }
    return records;
}

} // namespace kvo::pictures::detail
