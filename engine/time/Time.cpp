#include "engine/time/Time.h"
#include <algorithm>

namespace engine {

void Time::BeginFrame(float frameSeconds, double realtimeSeconds)
{
    float capped = std::min(std::max(frameSeconds, 0.f), maximumDeltaTime);
    s_unscaledDeltaTime = capped;
    s_deltaTime = capped * s_timeScale;
    s_unscaledTime += capped;
    s_time += s_deltaTime;
    s_realtime = realtimeSeconds;
    ++s_frameCount;
}

void Time::Reset()
{
    s_deltaTime = s_unscaledDeltaTime = 0.f;
    s_time = s_unscaledTime = s_realtime = 0.0;
    s_frameCount = 0;
    s_timeScale = 1.f;
}

} // namespace engine
