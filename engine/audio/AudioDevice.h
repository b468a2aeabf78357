#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// An audio output. It owns the mixer and two clocks, both counted in mixer frames:
// the render head (the frame the next mix starts at, where a change made now takes
// effect) and the heard position (the frame the listener hears now).
class AudioDevice {
public:
    explicit AudioDevice(int sampleRate);
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual bool Open(std::string* error) = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    // Called once per frame on the main thread with the frame's unscaled time.
    virtual void Advance(double dt) { (void)dt; }
    // The frame's step: Advance, then the frame's held clock reading when the clock is held.
    void FrameStep(double dt);

    // Both clocks as the game reads them: the raw heard frame and the render head.
    struct ClockReading {
        double heard = 0.0;
        std::int64_t head = 0;
    };
    // Recorded and replayed runs: the clocks are read once, at each frame's step (and once now),
    // and every read until the next step sees that reading. `source` gives the readings (a
    // replay's recorded ones); unset, the device's own clocks are read.
    void HoldClockEachFrame(std::function<ClockReading()> source = {});
    std::optional<ClockReading> heldClock();

    int sampleRate() const { return sampleRate_; }
    // A device that plays in real time, on its own thread; otherwise its clock is simulated.
    virtual bool realTime() const { return false; }

    // Runs `change` on the mixer with the render lock held, together with the render
    // head at which the change will be heard first (after the output latency).
    void Locked(const std::function<void(AudioMixer&, std::int64_t renderHead)>& change);

    // The heard position minus the user offset; never goes backwards.
    double HeardFrame();

    // Calibration: how much later than reported the player hears the sound.
    void SetUserOffset(double seconds);
    double userOffset() const { return userOffset_; }

protected:
    // Both are called with the render lock held.
    virtual std::int64_t RenderHead() const = 0;
    virtual double RawHeardFrame() const = 0;

    std::mutex& renderMutex() { return mutex_; }
    AudioMixer& mixer() { return mixer_; }

private:
    int sampleRate_;
    std::mutex mutex_;
    AudioMixer mixer_;
    void TakeReading();

    double userOffset_ = 0.0;
    double lastHeard_ = 0.0;
    bool holdClock_ = false;
    std::function<ClockReading()> clockSource_;
    ClockReading held_;
};

} // namespace engine
