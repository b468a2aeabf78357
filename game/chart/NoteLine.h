#pragma once

#include <cstdint>

namespace Quorvex::ContentReader {

// A lane of the chart; a note of lane n has stringIndex n - 1.
enum class NoteLine : std::int32_t { All = 0, LineOne = 1, LineTwo = 2, LineThree = 3, LineFour = 4, LineFive = 5 };

} // namespace Quorvex::ContentReader
