#pragma once
// The records of an enhanced metafile, checked before libemf2svg converts them. libemf2svg
// trusts the sizes and offsets in the file: it reads a header's description wherever the
// header points, a bitmap's rows as far as its header claims, and it compares a pattern
// brush's bitmap with every earlier one over the new one's length, past the end of its copy
// of a shorter one.

#include <QByteArray>

#include <optional>

namespace kvo::pictures::detail {

// `bytes` as libemf2svg may be given them, or none when they are no metafile it can convert
// safely: the header's parts lie inside the header; the records, at most 100 000 of them,
// follow each other exactly up to the end-of-file record; every bitmap libemf2svg reads lies
// inside its record with all the rows and colours its header claims, uncompressed (libemf2svg
// draws no run-length bitmap) or a JPEG or PNG, and all of them together hold no more pixels
// than one picture may. The pattern brushes' bitmaps are padded to one length.
std::optional<QByteArray> checkedForConverter(const QByteArray& bytes);

} // namespace kvo::pictures::detail
