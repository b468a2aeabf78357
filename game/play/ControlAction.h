#pragma once
#include <cstdint>

// Swipe directions recognised from the finger; tap means "none since the finger went down".
enum class ControlAction : int32_t { upSwipe = 0, downSwipe = 1, rightSwipe = 2, leftSwipe = 3, tap = 4 };
