/*
 * Keeps the one current output in a function-local static and ties it to the running engine
 * through a single input-phase hook. Both Use and device() make sure that hook exists, so an
 * output chosen before the engine was made gets its hook on a later call.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

std::shared_ptr<AudioDevice>& Current()
{
    static std::shared_ptr<AudioDevice> device;
    return device;
}

// Lives inside the frame hook: when the engine that held the hook is gone, so is
// the token, and the next engine gets a hook of its own.
std::weak_ptr<int>& HookToken()
{
    static std::weak_ptr<int> token;
    return token;
}

} // namespace

bool AudioListener::Use(std::shared_ptr<AudioDevice> device, std::string* error)
{
    if (!device) {
        return false;
    }
    std::string reason;
    // The new device opens before the old one closes, so a failure leaves the current output
    // playing.
    if (!device->isOpen() && !device->Open(&reason)) {
        Debug::LogError(reason);
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    }
    // Choosing the current device again must not close it.
    if (Current() && Current() != device) {
        Current()->Close();
    }
    Current() = std::move(device);
    EnsureFrameHook();
    return true;
}

std::shared_ptr<AudioDevice> AudioListener::device()
{
    if (!Current()) {
        auto headless = std::make_shared<HeadlessAudioDevice>();
        headless->Open(nullptr);
        Current() = std::move(headless);
    }
    EnsureFrameHook();
    return Current();
}

void AudioListener::Shutdown()
{
    if (Current()) {
        Current()->Close();
        Current().reset();
    }
}

void AudioListener::SetUserOffset(double seconds) { device()->SetUserOffset(seconds); }

void AudioListener::SaveUserOffsetSetting(float milliseconds)
{
    PlayerPrefs::SetFloat(kUserOffsetKey, milliseconds);
    // The setting is in milliseconds and the device takes seconds: 40 becomes 0.04.
    SetUserOffset(milliseconds / 1000.0);
}

void AudioListener::ApplyUserOffsetSetting() { SetUserOffset(PlayerPrefs::GetFloat(kUserOffsetKey, 0.f) / 1000.0); }

void AudioListener::EnsureFrameHook()
{
    if (!HookToken().expired() || !Engine::Exists()) {
        return;
    }
    // After this function returns, only the hook's capture owns the token, so it expires when the
    // engine drops its hooks.
    auto token = std::make_shared<int>(0);
    HookToken() = token;
    Engine::Current().AddFrameHook(FramePhase::Input, [token](float) {
        // The device is looked up each frame, so replacing it needs no new hook, and after
        // Shutdown the hook does nothing.
        if (const auto& device = Current()) {
            device->FrameStep(Time::unscaledDeltaTime());
        }
    });
}

} // namespace engine
