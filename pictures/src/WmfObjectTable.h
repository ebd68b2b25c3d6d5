#pragma once
// The object table of a Windows metafile, followed record by record the way libwmf's player
// keeps it, before the player runs. libwmf hands the drawing layer the device context's brush,
// pen and font as pointers into its table and keeps them when their object is deleted: a slot
// deleted while selected and filled again by an object of another kind is then read as the
// wrong kind. Followed here, the table is typed: a slot holds what was created in it last, a
// selection names the object itself, and a selected object that is deleted leaves the device
// with its stock object of that kind.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace kvo::pictures::detail {

// A record's size in words (4 bytes) and its function (2), then its parameter words.
inline constexpr qsizetype kWmfRecordHeader = 6;

// One record as libwmf's player reads it: where it begins and ends in the file and its
// function, and which of the objects in use while it is played are the device's stock ones (no
// object of the table, or one that has been deleted).
struct WmfRecordUse {
    qsizetype start = 0;
    qsizetype end = 0;
    std::uint16_t function = 0;
    bool stockBrush = true;
    bool stockPen = true;
    bool stockFont = true;
};

// The records of `bytes` from `firstRecord` on, up to the end-of-file record or to the first
// one the player refuses (it then stops there): a record longer than `largestRecordWords`, one
// past the end of the file, one naming a slot beyond the table's `tableSize`, a region record
// naming a slot of the wrong kind, a restore with nothing saved. None when the player would
// spend far longer than any real metafile takes looking for empty slots.
std::optional<std::vector<WmfRecordUse>> followObjectTable(const QByteArray& bytes,
                                                           qsizetype firstRecord, int tableSize,
                                                           std::int64_t largestRecordWords);

} // namespace kvo::pictures::detail
