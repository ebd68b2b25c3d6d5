#pragma once
// The widths the map's machinery is tested at: a plain map, two maps side by side and the
// widest joined map.

#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kvo {
inline void PrintTo(const MapSize& size, std::ostream* out) {
    *out << size.columns() << " columns";
}
} // namespace kvo

// A test suite of MapWidthTest runs at every width: GetParam() is the map's size.
class MapWidthTest : public ::testing::TestWithParam<kvo::MapSize> {};

inline std::string widthName(const ::testing::TestParamInfo<kvo::MapSize>& info) {
    return std::to_string(info.param.columns()) + "Columns";
}

#define KVO_AT_EVERY_MAP_WIDTH(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Widths, Suite, ::testing::Values(kvo::MapSize(50), kvo::MapSize(100), kvo::MapSize(500)),  \
        widthName)
