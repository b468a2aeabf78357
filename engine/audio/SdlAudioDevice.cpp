/*
 * Plays the mixer through SDL and tracks which frame is being heard. Once Open unpauses the
 * device, SDL's audio thread calls Fill, which renders straight into SDL's buffer or through the
 * converting stream, then feeds the clock that RawHeardFrame reads. Fill holds the render mutex
 * throughout, and Open and Close take it to change the stream. rendered_ counts mixer frames,
 * while delivered_ and the clock count device frames.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlAudioDevice::SdlAudioDevice() : SdlAudioDevice(Settings{}) { }

// Copying the settings copies only the deviceName pointer, so its text must stay valid until Open
// has used it.
SdlAudioDevice::SdlAudioDevice(const Settings& settings)
    : AudioDevice(settings.sampleRate), settings_(settings), clock_(ClockTuning(settings))
{ }

// The frames queued behind the one being filled are heard even when a callback is late.
HeardClockFilter::Tuning SdlAudioDevice::ClockTuning(const Settings& settings)
{
    HeardClockFilter::Tuning tuning;
    tuning.headroom = std::max(settings.latencyBuffers, 1);
    return tuning;
}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(std::string* error)
{
    if (isOpen()) {
        return true;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error != nullptr) {
                *error = std::string("Audio device: SDL audio does not start: ") + SDL_GetError();
            }
            return false;
        }
        // Close shuts the subsystem down only when it was started here; one that was already
        // running has another user.
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = settings_.deviceRate > 0 ? settings_.deviceRate : sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(settings_.bufferFrames, 256, 8192));
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(settings_.deviceName, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (id == 0) {
        if (error != nullptr) {
            *error = std::string("Audio device: cannot open: ") + SDL_GetError();
        }
        Close();
        return false;
    }
    // The device opens paused and Fill needs this same mutex, so no callback runs on half-set
    // fields.
    std::lock_guard lock(renderMutex());
    deviceRate_ = have.freq;
    deviceBuffer_ = have.samples;
    // For example, 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    bytesPerDeviceFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(have.format) / 8 * have.channels);
    if (have.format != AUDIO_F32SYS || have.channels != 2 || have.freq != sampleRate()) {
        stream_ = SDL_NewAudioStream(AUDIO_F32SYS, 2, sampleRate(), have.format, have.channels, have.freq);
    }
    // Re-anchor: a new device starts hearing from what was delivered so far.
    clock_.Reset();
    device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    // Closed before the mutex is taken: SDL waits for a running callback to finish, and that
    // callback may itself be waiting for the mutex in Fill. Once it returns no callback can use
    // the stream, so it can be freed.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    std::lock_guard lock(renderMutex());
    if (stream_ != nullptr) {
        SDL_FreeAudioStream(stream_);
        stream_ = nullptr;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* out, int bytes)
{
    static_cast<SdlAudioDevice*>(self)->Fill(out, bytes);
}

void SdlAudioDevice::Fill(std::uint8_t* out, int bytes)
{
    std::lock_guard lock(renderMutex());
    if (stream_ != nullptr) {
        FillThroughStream(out, bytes);
    } else {
        const int frames = bytes / 8;
        mixer().Render(reinterpret_cast<float*>(out), frames);
        rendered_ += frames;
    }
    const double chunk = static_cast<double>(bytes / bytesPerDeviceFrame_);
    delivered_ += chunk;
    // With 2 latency buffers of 1024 frames, the first callback gives 1024 - 2048 = -1024 (nothing
    // heard yet) and the third gives 3072 - 2048 = 1024.
    const double heard = delivered_ - static_cast<double>(settings_.latencyBuffers) * deviceBuffer_;
    clock_.Callback(Seconds(), heard, chunk, deviceRate_);
}

void SdlAudioDevice::FillThroughStream(std::uint8_t* out, int bytes)
{
    const int chunk = std::max(deviceBuffer_, 256);
    scratch_.resize(static_cast<std::size_t>(chunk) * 2);
    // Renders whole chunks until the converted output covers the request. What is left over stays
    // in the stream for the next callback, so rendered_ can run ahead of what the device took.
    while (SDL_AudioStreamAvailable(stream_) < bytes) {
        mixer().Render(scratch_.data(), chunk);
        rendered_ += chunk;
        if (SDL_AudioStreamPut(stream_, scratch_.data(), chunk * 8) != 0) {
            break;
        }
    }
    const int got = SDL_AudioStreamGet(stream_, out, bytes);
    // A short read is padded with zero bytes; a failed one returns a negative count, and then the
    // whole buffer is zeroed.
    if (got < bytes) {
        std::fill(out + std::max(got, 0), out + bytes, std::uint8_t{0});
    }
}

double SdlAudioDevice::Seconds()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlAudioDevice::RawHeardFrame() const
{
    const double heard = clock_.At(Seconds());
    // Device frames become mixer frames: 48000 heard at a 48000 Hz device are 44100 for a 44100 Hz
    // mixer. Before the first successful Open the rate is 0 and so is the result.
    return deviceRate_ > 0 ? heard * sampleRate() / deviceRate_ : 0.0;
}

} // namespace engine
