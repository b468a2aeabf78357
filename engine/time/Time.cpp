/*
 * Advances the static frame clock once per BeginFrame call, keeping scaled and unscaled time side
 * by side.
 */
#include "engine/time/Time.h"
#include <algorithm>

namespace engine {

void Time::BeginFrame(float frameSeconds, double realtimeSeconds)
{
    givenDeltaTime_ = frameSeconds;
    // A 1 s frame at scale 0.5 adds 1/3 s unscaled and 1/6 s scaled.
    float capped = std::min(std::max(frameSeconds, 0.f), maximumDeltaTime);
    unscaledDeltaTime_ = capped;
    deltaTime_ = capped * timeScale_;
    unscaledTime_ += capped;
    time_ += deltaTime_;
    realtime_ = realtimeSeconds;
    ++frameCount_;
}

void Time::Reset()
{
    deltaTime_ = unscaledDeltaTime_ = givenDeltaTime_ = 0.f;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.f;
}

} // namespace engine
