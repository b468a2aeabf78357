#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

AudioDevice::AudioDevice(int sampleRate) : sampleRate_(std::max(sampleRate, 1)), mixer_(sampleRate_) { }

void AudioDevice::Locked(const std::function<void(AudioMixer&, std::int64_t)>& change)
{
    std::lock_guard lock(mutex_);
    change(mixer_, RenderHead());
}

double AudioDevice::HeardFrame()
{
    std::lock_guard lock(mutex_);
    const double heard = RawHeardFrame() - userOffset_ * sampleRate_;
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

void AudioDevice::SetUserOffset(double seconds)
{
    std::lock_guard lock(mutex_);
    userOffset_ = seconds;
}

} // namespace engine
