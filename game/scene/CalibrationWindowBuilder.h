#pragma once

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

class GUICalibration;

// The tap-along window over the options window: what to do, the taps counted, the track's
// progress, the result, and the close button.
class CalibrationWindowBuilder {
public:
    // `behind` is the options window's group, faded while the tap-along shows.
    static GUICalibration* Build(engine::Transform* canvas, engine::CanvasGroup* behind);
};
