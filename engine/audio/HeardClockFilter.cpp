#include "engine/audio/HeardClockFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void HeardClockFilter::Restart(double seconds, double nominalRate)
{
    started_ = true;
    period_ = chunk_ / nominalRate;
    t0_ = seconds;
    t1_ = seconds + period_;
}

void HeardClockFilter::Callback(double seconds, double heard, double chunk, double nominalRate)
{
    const bool sameChunk = chunk == chunk_;
    n0_ = heard;
    chunk_ = chunk;
    const double error = seconds - t1_;
    if (!started_ || !sameChunk || std::fabs(error) > 4.0 * period_ || nominalRate <= 0.0) {
        Restart(seconds, nominalRate > 0.0 ? nominalRate : 1.0);
        return;
    }
    const double omega = 2.0 * std::numbers::pi * bandwidth_ * period_;
    t0_ = t1_;
    t1_ += std::numbers::sqrt2 * omega * error + period_;
    period_ += omega * omega * error;
}

double HeardClockFilter::At(double seconds) const
{
    if (!started_ || t1_ <= t0_) {
        return n0_;
    }
    const double fraction = std::clamp((seconds - t0_) / (t1_ - t0_), -1.0, 1.0);
    return n0_ + fraction * chunk_;
}

} // namespace engine
