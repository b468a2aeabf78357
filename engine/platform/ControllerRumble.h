#pragma once

namespace engine {

// Haptic feedback on the desktop: the first connected game controller rumbles.
class ControllerRumble {
public:
    // strength 0..1; nothing happens without a controller.
    static void Play(float strength, int milliseconds);
};

} // namespace engine
