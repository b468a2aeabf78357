#pragma once

namespace engine {

// Smooths the heard clock of a callback-driven device. The frame counts of the
// callbacks are exact but the moments they come at are not, so a second-order loop
// filters the moments: it predicts when the next callback is due and moves toward
// each actual one by a fraction. Between callbacks the heard frame runs linearly
// from one predicted moment to the next. A callback far from its prediction (the
// first one, a device that stalled or was reopened) restarts the loop.
class HeardClockFilter {
public:
    // Loop bandwidth in Hz: how fast it follows a change in the device's pace.
    explicit HeardClockFilter(double bandwidth = 0.3) : bandwidth_(bandwidth) { }

    void Reset() { started_ = false; }
    // At `seconds`, `heard` frames have been heard and `chunk` frames were just handed over.
    void Callback(double seconds, double heard, double chunk, double nominalRate);
    // The heard frame at `seconds`; never past the last frame handed to the device.
    double At(double seconds) const;
    bool started() const { return started_; }
    // Frames per second as the loop measures the device.
    double rate() const { return period_ > 0.0 ? chunk_ / period_ : 0.0; }

private:
    void Restart(double seconds, double nominalRate);

    double bandwidth_;
    bool started_ = false;
    double t0_ = 0.0;
    double t1_ = 0.0;
    double period_ = 0.0;
    double n0_ = 0.0;
    double chunk_ = 0.0;
};

} // namespace engine
