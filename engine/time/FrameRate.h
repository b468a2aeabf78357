#pragma once

namespace engine {

// The frame pace the game asks for; the desktop loop paces itself by it.
// Headless runs keep their fixed frame time.
class FrameRate {
public:
    static void SetTarget(int framesPerSecond) { target_ = framesPerSecond; }
    static int target() { return target_; }
    static void SetVSync(bool on) { vsync_ = on; }
    static bool vsync() { return vsync_; }

private:
    static inline int target_ = 60;
    static inline bool vsync_ = false;
};

} // namespace engine
