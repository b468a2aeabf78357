/*
 * Guards the mixer and both clocks with one mutex, so a change and the render head it is given
 * belong together. While the clock is held, reads return the reading stored at the last frame
 * step.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

AudioDevice::AudioDevice(int sampleRate) : sampleRate_(std::max(sampleRate, 1)), mixer_(sampleRate_) { }

void AudioDevice::Locked(const std::function<void(AudioMixer&, std::int64_t)>& change)
{
    std::lock_guard lock(mutex_);
    change(mixer_, holdClock_ ? held_.head : RenderHead());
}

double AudioDevice::HeardFrame()
{
    std::lock_guard lock(mutex_);
    // The offset is in seconds and the clock in frames: 0.05 s at 48000 Hz takes off 2400. If a
    // larger offset moves the result back, the last value is repeated until the clock passes it.
    const double heard = (holdClock_ ? held_.heard : RawHeardFrame()) - userOffset_ * sampleRate_;
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

void AudioDevice::FrameStep(double dt)
{
    // Advancing first lets the held reading include this frame's time.
    Advance(dt);
    if (holdClock_) TakeReading();
}

void AudioDevice::HoldClockEachFrame(std::function<ClockReading()> source)
{
    clockSource_ = std::move(source);
    holdClock_ = true;
    TakeReading();
}

void AudioDevice::TakeReading()
{
    // The source runs outside the lock: a replay's source may read anything.
    std::optional<ClockReading> given;
    if (clockSource_) given = clockSource_();
    std::lock_guard lock(mutex_);
    held_ = given ? *given : ClockReading{RawHeardFrame(), RenderHead()};
}

std::optional<AudioDevice::ClockReading> AudioDevice::heldClock()
{
    std::lock_guard lock(mutex_);
    if (!holdClock_) return std::nullopt;
    return held_;
}

void AudioDevice::SetUserOffset(double seconds)
{
    std::lock_guard lock(mutex_);
    userOffset_ = seconds;
}

} // namespace engine
