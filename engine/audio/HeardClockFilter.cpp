#include "engine/audio/HeardClockFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void HeardClockFilter::Restart(double seconds, double heard, double nominalRate)
{
    started_ = true;
    points_.clear();
    next_ = 0;
    fitRate_ = nominalRate;
    fitSeconds_ = seconds;
    fitFrame_ = heard;
    lineSeconds_ = seconds;
    lineFrame_ = heard;
    lineRate_ = nominalRate;
}

void HeardClockFilter::Callback(double seconds, double heard, double chunk, double nominalRate)
{
    const double rate = nominalRate > 0.0 ? nominalRate : 1.0;
    const bool sameChunk = chunk == chunk_;
    chunk_ = chunk;
    lastHeard_ = heard;
    const double distance = std::fabs(Line(seconds) - heard);
    if (!started_ || !sameChunk || distance > 4.0 * chunk) {
        Restart(seconds, heard, rate);
    }
    if (points_.size() < tuning_.window) {
        points_.push_back({seconds, heard});
    } else {
        points_[next_] = {seconds, heard};
        next_ = (next_ + 1) % points_.size();
    }
    Fit(rate);
    // Bend the clock's pace so that it meets the fitted line in about `correction`
    // seconds, starting from where it is now: no step, only a change of pace.
    const double now = std::min(Line(seconds), heard + tuning_.headroom * chunk);
    const double gap = fitFrame_ + (seconds - fitSeconds_) * fitRate_ - now;
    const double bend = std::clamp(gap / tuning_.correction, -tuning_.maxBend * fitRate_, tuning_.maxBend * fitRate_);
    lineSeconds_ = seconds;
    lineFrame_ = now;
    lineRate_ = fitRate_ + bend;
}

// Least squares over the kept callbacks, in coordinates relative to the first one
// so that the large counter values do not eat the precision.
void HeardClockFilter::Fit(double nominalRate)
{
    const Point origin = points_.front();
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const Point& p : points_) {
        const double x = p.seconds - origin.seconds;
        const double y = p.heard - origin.heard;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points_.size());
    const double spread = n * sxx - sx * sx;
    const bool trusted = points_.size() >= tuning_.fitFrom && spread > 0.0;
    fitRate_ = trusted ? (n * sxy - sx * sy) / spread : nominalRate;
    if (fitRate_ <= 0.0) {
        fitRate_ = nominalRate;
    }
    // The line goes through the centre of the points whatever its pace.
    fitSeconds_ = origin.seconds + sx / n;
    fitFrame_ = origin.heard + sy / n;
}

double HeardClockFilter::At(double seconds) const
{
    if (!started_) {
        return lastHeard_;
    }
    const double since = std::max(seconds - lineSeconds_, 0.0);
    return std::min(lineFrame_ + since * lineRate_, lastHeard_ + tuning_.headroom * chunk_);
}

} // namespace engine
