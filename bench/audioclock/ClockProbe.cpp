/*
 * Stores one pair of times per frame and reduces them in a single summary: a first pass gathers
 * the sums for a least-squares line, a second measures how far each sample lies from that line.
 * The two vectors grow together, so one index names the same frame in both.
 */
#include "ClockProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void ClockProbe::Add(double idealSeconds, double reportedSeconds)
{
    ideal_.push_back(idealSeconds);
    reported_.push_back(reportedSeconds);
}

// The device's clock may run a little fast or slow against the system clock; that
// is drift, not jitter, so the spread is taken around the best straight line.
ClockProbe::Summary ClockProbe::Summarise() const
{
    Summary s;
    s.frames = static_cast<int>(ideal_.size());
    if (s.frames < 2) {
        return s;
    }
    const double n = s.frames;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, lagSum = 0.0;
    int changed = 0;
    for (std::size_t i = 0; i < ideal_.size(); ++i) {
        // Times count from the first sample, so the intercept is the fitted position at that
        // frame.
        const double x = ideal_[i] - ideal_[0];
        const double y = reported_[i];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        lagSum += ideal_[i] - y;
        if (i > 0) {
            changed += reported_[i] != reported_[i - 1] ? 1 : 0;
            // Forward steps give a negative difference and leave the maximum alone; going from
            // 1.000 to 0.998 s records 2 ms.
            s.largestStepBackMs = std::max(s.largestStepBackMs, (reported_[i - 1] - reported_[i]) * 1000.0);
        }
    }
    const double denominator = n * sxx - sx * sx;
    // The denominator is zero when all ideal times are equal; a slope of 1 then reports no drift.
    const double slope = denominator != 0.0 ? (n * sxy - sx * sy) / denominator : 1.0;
    const double intercept = (sy - slope * sx) / n;
    double square = 0.0;
    for (std::size_t i = 0; i < ideal_.size(); ++i) {
        const double deviation = reported_[i] - (intercept + slope * (ideal_[i] - ideal_[0]));
        square += deviation * deviation;
        s.worstDeviationMs = std::max(s.worstDeviationMs, std::fabs(deviation) * 1000.0);
    }
    // There is one comparison fewer than frames, and the early return above keeps this divisor
    // from being zero.
    s.changedShare = static_cast<double>(changed) / (s.frames - 1);
    s.meanLagMs = lagSum / n * 1000.0;
    s.driftPercent = (slope - 1.0) * 100.0;
    s.jitterMs = std::sqrt(square / n) * 1000.0;
    return s;
}

std::string ClockProbe::Format(const std::string& label, const Summary& s)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-40s frames %4d  changed %5.1f%%  lag %6.2f ms  drift %+6.3f%%  jitter %6.3f ms  worst %6.3f ms  "
                  "back %5.3f ms",
                  label.c_str(), s.frames, s.changedShare * 100.0, s.meanLagMs, s.driftPercent, s.jitterMs,
                  s.worstDeviationMs, s.largestStepBackMs);
    return line;
}
