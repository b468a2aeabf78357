#pragma once

#include <string>
#include <vector>

// Collects (ideal time, reported position) pairs, one per frame, and sums up how the
// reported position follows the ideal clock.
class ClockProbe {
public:
    void Add(double idealSeconds, double reportedSeconds);

    struct Summary {
        int frames = 0;
        // Share of frames whose position differs from the frame before.
        double changedShare = 0.0;
        // How far the position is behind the ideal clock on average, how much faster
        // or slower it runs, and its spread around that straight line.
        double meanLagMs = 0.0;
        double driftPercent = 0.0;
        double jitterMs = 0.0;
        double worstDeviationMs = 0.0;
        double largestStepBackMs = 0.0;
    };
    Summary Summarise() const;
    static std::string Format(const std::string& label, const Summary& s);

private:
    std::vector<double> ideal_;
    std::vector<double> reported_;
};
