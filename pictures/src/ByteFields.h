#pragma once
// Fields of a picture file's bytes, read where the caller has made sure they lie inside them.

#include <QByteArray>

#include <cstdint>

namespace kvo::pictures::detail {

inline std::uint32_t little32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline std::int32_t signed32(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::int32_t>(little32(bytes, at));
}

inline std::uint16_t little16(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline std::uint32_t big32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace kvo::pictures::detail
