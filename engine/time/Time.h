#pragma once

namespace engine {

// Frame clock. The engine sets it at the start of each tick.
class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // The frame time the frame was run with, before the cap (what a recording keeps).
    static float givenDeltaTime() { return givenDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static int frameCount() { return frameCount_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    // Engine side.
    static void BeginFrame(float frameSeconds, double realtimeSeconds);
    static void Reset();

private:
    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline float givenDeltaTime_ = 0.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1.f;
};

} // namespace engine
