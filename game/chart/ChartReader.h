#pragma once

#include "game/chart/ChartContent.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Quorvex::ContentReader {

// Parses and checks a whole chart file. Anything that does not fit the
// format gives no content and a text that says what is wrong and where.
class ChartReader {
public:
    static std::optional<ChartContent> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace Quorvex::ContentReader
