/*
 * Renders on the caller's thread as simulated time advances, so the same sequence of time steps
 * gives the same frame counts.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <cmath>

namespace engine {

HeadlessAudioDevice::HeadlessAudioDevice() : HeadlessAudioDevice(Settings{}) { }

HeadlessAudioDevice::HeadlessAudioDevice(const Settings& settings)
    : AudioDevice(settings.sampleRate), settings_(settings)
{ }

bool HeadlessAudioDevice::Open(std::string* /*error*/)
{
    open_ = true;
    return true;
}

void HeadlessAudioDevice::Close() { open_ = false; }

void HeadlessAudioDevice::Advance(double dt)
{
    if (dt <= 0.0) {
        return;
    }
    clock_ += dt;
    std::lock_guard lock(renderMutex());
    // Rounding the total time, not each step, keeps errors from adding up: steps of 0.0001 s at
    // 44100 Hz reach 4, 9 and 13 frames, rendering 4, 5 and 4.
    const auto target = static_cast<std::int64_t>(std::llround(clock_ * sampleRate()));
    const auto frames = static_cast<int>(target - rendered_);
    if (frames <= 0) {
        return;
    }
    scratch_.resize(static_cast<std::size_t>(frames) * 2);
    mixer().Render(scratch_.data(), frames);
    if (settings_.capture) {
        captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
    }
    rendered_ = target;
}

std::vector<float> HeadlessAudioDevice::captured()
{
    std::lock_guard lock(renderMutex());
    return captured_;
}

double HeadlessAudioDevice::RawHeardFrame() const
{
    // Negative until more than the latency has been rendered.
    double heard = static_cast<double>(rendered_) - settings_.latency * sampleRate();
    const double quantum = settings_.quantum * sampleRate();
    if (quantum >= 1.0) {
        // Rounds down to a whole step: with a quantum of 441 frames, 1000 becomes 882.
        heard = std::floor(heard / quantum) * quantum;
    }
    return heard;
}

} // namespace engine
