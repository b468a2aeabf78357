#pragma once

namespace engine {

// Frame clock. The engine sets it at the start of each tick.
class Time {
public:
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float time() { return static_cast<float>(s_time); }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double timeAsDouble() { return s_time; }
    static int frameCount() { return s_frameCount; }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.f ? 0.f : scale; }
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    // Engine side.
    static void BeginFrame(float frameSeconds, double realtimeSeconds);
    static void Reset();

private:
    static inline float s_deltaTime = 0.f;
    static inline float s_unscaledDeltaTime = 0.f;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline double s_realtime = 0.0;
    static inline int s_frameCount = 0;
    static inline float s_timeScale = 1.f;
};

} // namespace engine
