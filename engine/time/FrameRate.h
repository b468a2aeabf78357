#pragma once

namespace engine {

// The frame pace the game asks for; the desktop loop paces itself by it.
// Headless runs keep their fixed frame time.
class FrameRate {
public:
    static void SetTarget(int framesPerSecond) { s_target = framesPerSecond; }
    static int target() { return s_target; }
    static void SetVSync(bool on) { s_vsync = on; }
    static bool vsync() { return s_vsync; }

private:
    static inline int s_target = 60;
    static inline bool s_vsync = false;
};

} // namespace engine
