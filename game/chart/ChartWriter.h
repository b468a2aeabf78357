#pragma once

#include "game/chart/ChartContent.h"

#include <cstdint>
#include <vector>

namespace Quorvex::ContentReader {

// Turns chart content into the bytes of a chart file (the song generator writes charts with it).
class ChartWriter {
public:
    static std::vector<std::uint8_t> Write(const ChartContent& chart);
};

} // namespace Quorvex::ContentReader
