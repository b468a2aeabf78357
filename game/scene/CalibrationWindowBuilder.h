#pragma once
#include "engine/scene/Vector2.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

class GUICalibration;

// The tap-along window over the options window: what to do, the taps counted, the track's
// progress, the result, and the close button.
class CalibrationWindowBuilder {
public:
    // The window box, in canvas units.
    static constexpr engine::Vector2 kWindowSize{880.f, 1060.f};
    // `behind` is the options window's group, faded while the tap-along shows.
    static GUICalibration* Build(engine::Transform* canvas, engine::CanvasGroup* behind);
};
