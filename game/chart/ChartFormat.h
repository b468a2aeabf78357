#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Quorvex::ContentReader {

// Layout of a chart file (all numbers little-endian); docs/chart-format.md has the table.
struct ChartFormat {
    static constexpr std::array<std::uint8_t, 4> magic{'Z', 'S', 'N', 'C'};
    static constexpr std::uint16_t version = 1;
    static constexpr std::size_t headerSize = 16;
    static constexpr std::size_t tabHeaderSize = 8;
    static constexpr std::size_t noteSize = 28;
    static constexpr std::size_t maxTabs = 5;
};

} // namespace Quorvex::ContentReader
