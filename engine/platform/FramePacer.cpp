#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int framesPerSecond) : period_(1.0 / std::max(1, framesPerSecond)), lastFrameTime_(period_) { }

void FramePacer::BeginFrame(double now)
{
    if (frameStart_ >= 0.0) lastFrameTime_ = std::max(0.0, now - frameStart_);
    frameStart_ = now;
    // Keep the cadence (a frame that woke a little early or late is evened out by the next),
    // but after a long stall start afresh instead of rushing.
    const bool fresh = nextStart_ < 0.0 || now > nextStart_ + period_;
    nextStart_ = fresh ? now + period_ : nextStart_ + period_;
}

double FramePacer::SleepAfterFrame(double now)
{
    if (nextStart_ < 0.0) return 0.0;
    return std::max(0.0, nextStart_ - now);
}

} // namespace engine
