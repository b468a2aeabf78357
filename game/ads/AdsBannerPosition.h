/*
 * Names the screen edge for a banner; numbering starts at 1, so a zeroed value is neither edge.
 */
#pragma once
#include <cstdint>

namespace Quorvex::Utils {

enum class AdsBannerPosition : int32_t { TOP = 1, BOTTOM = 2 };

} // namespace Quorvex::Utils
