#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Smooths the heard clock of a callback-driven device. The frame counts of the
// callbacks are exact but the moments they come at are not (a busy machine wakes the
// audio thread late), so a straight line is fitted over the last callbacks and the
// clock runs along a line of its own that is steered gently toward the fitted one: it
// keeps a steady pace between callbacks, bends its pace by at most a little at each
// callback and never steps. A callback far from the clock (the first one, a device
// that stalled or was reopened) restarts it from that callback.
class HeardClockFilter {
public:
    struct Tuning {
        // Callbacks the line is fitted over (about 6 s of 1024-frame callbacks).
        std::size_t window = 256;
        // Callbacks before the fitted pace is trusted over the nominal one (devices
        // often run a little off their nominal rate, SDL's dummy driver by 0.7 %).
        std::size_t fitFrom = 4;
        // Seconds in which the clock aims to close its distance to the fitted line.
        double correction = 3.0;
        // Largest bend of the pace away from the fitted pace, as a share of it.
        double maxBend = 0.003;
        // Chunks the clock may run past the last report while a callback is late: the
        // frames already queued in the device are heard whether the callback comes or not.
        double headroom = 1.0;
    };

    HeardClockFilter() : HeardClockFilter(Tuning{}) { }
    explicit HeardClockFilter(const Tuning& tuning) : tuning_(tuning) { }

    void Reset() { started_ = false; }
    // At `seconds`, `heard` frames have been heard and `chunk` frames were just handed over.
    void Callback(double seconds, double heard, double chunk, double nominalRate);
    // The heard frame at `seconds`; never past the frames queued in the device.
    double At(double seconds) const;
    bool started() const { return started_; }
    // Frames per second as the fitted line measures the device.
    double rate() const { return fitRate_; }

private:
    struct Point {
        double seconds;
        double heard;
    };

    void Restart(double seconds, double heard, double nominalRate);
    void Fit(double nominalRate);
    double Line(double seconds) const { return lineFrame_ + (seconds - lineSeconds_) * lineRate_; }

    Tuning tuning_;
    bool started_ = false;
    std::vector<Point> points_;
    std::size_t next_ = 0;
    double chunk_ = 0.0;
    double lastHeard_ = 0.0;
    // The fitted line: frame fitFrame_ at fitSeconds_, moving at fitRate_.
    double fitSeconds_ = 0.0;
    double fitFrame_ = 0.0;
    double fitRate_ = 0.0;
    // The clock's own line, continuous from one callback to the next.
    double lineSeconds_ = 0.0;
    double lineFrame_ = 0.0;
    double lineRate_ = 0.0;
};

} // namespace engine
