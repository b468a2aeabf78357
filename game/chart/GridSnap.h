#pragma once

#include <cstdint>

namespace Quorvex::ContentReader {

// Grid for snapping note times: OneByEight is an eighth of a 4-beat bar.
enum class GridSnap : std::int32_t {
    OneByFour = 0,
    OneByEight = 1,
    OneByTwelve = 2,
    OneBySixTeen = 3,
    OneByTwentyFour = 4,
    OneByThirtyTwo = 5,
    OneByFortyEight = 6,
    OneBySixtyFour = 7,
    OneByNinetySix = 8
};

} // namespace Quorvex::ContentReader
