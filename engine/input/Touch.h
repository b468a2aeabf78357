#pragma once
#include "engine/scene/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    float deltaTime = 0.f; // seconds since the touch last moved or began
    int tapCount = 1;
};

} // namespace engine
