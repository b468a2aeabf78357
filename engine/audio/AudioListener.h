#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

// The one audio output every AudioSource plays on. The app chooses it (desktop or
// headless); until then a headless device is used, so headless runs and tests work
// without choosing. Each frame the running engine advances it by the unscaled frame time.
class AudioListener {
public:
    // Opens `device` and makes it the output for sources created from now on.
    // On failure the previous output stays and the reason is in `error`.
    static bool Use(std::shared_ptr<AudioDevice> device, std::string* error = nullptr);
    static std::shared_ptr<AudioDevice> device();
    // Closes the output; the next use starts a fresh headless device.
    static void Shutdown();

    // Player calibration, in seconds: how much later the sound reaches the ears.
    static void SetUserOffset(double seconds);
    // The calibration as a stored setting, in milliseconds under kUserOffsetKey:
    // saving applies it at once, applying reads it (0 when never set).
    static constexpr const char* kUserOffsetKey = "AudioOffsetMs";
    static void SaveUserOffsetSetting(float milliseconds);
    static void ApplyUserOffsetSetting();

private:
    static void EnsureFrameHook();
};

} // namespace engine
