#pragma once

namespace engine {

// Keeps a steady frame rate without spinning: after each frame it says how long to sleep so the
// next frame starts one period after the previous one. A frame that ran late does not make the
// next ones rush to catch up.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60);

    double period() const { return period_; }
    // Called when a frame's work is done at time `now` (seconds); returns the seconds to sleep.
    double SleepAfterFrame(double now);
    // Seconds between the starts of the last two frames (the frame time to simulate).
    double lastFrameTime() const { return lastFrameTime_; }
    // Marks the start of a frame at `now`.
    void BeginFrame(double now);

private:
    double period_;
    double frameStart_ = -1.0;
    double nextStart_ = -1.0;
    double lastFrameTime_;
};

} // namespace engine
