#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeardClockFilter.h"

#include <cstdint>
#include <vector>

struct _SDL_AudioStream;

namespace engine {

// The desktop output: mixes in the SDL audio callback. When the device does not take
// the mixer's rate or layout, an SDL audio stream converts on the way.
// The heard position is the device frames delivered minus the device's buffer
// latency, stamped with the high-resolution counter at each callback and moved on by
// that counter between callbacks, smoothed against uneven callback times.
class SdlAudioDevice : public AudioDevice {
public:
    struct Settings {
        // The mixer's rate; the device is asked for deviceRate (0: the same), and
        // whatever it takes is converted to.
        int sampleRate = 44100;
        int deviceRate = 0;
        int bufferFrames = 1024;
        // Buffers queued ahead of the one playing: the callback fills one while the
        // previous is heard.
        int latencyBuffers = 2;
        const char* deviceName = nullptr;
    };

    SdlAudioDevice();
    explicit SdlAudioDevice(const Settings& settings);
    ~SdlAudioDevice() override;

    bool Open(std::string* error) override;
    void Close() override;
    bool isOpen() const override { return device_ != 0; }
    bool realTime() const override { return true; }

    int deviceRate() const { return deviceRate_; }
    int deviceBufferFrames() const { return deviceBuffer_; }
    bool converting() const { return stream_ != nullptr; }

protected:
    std::int64_t RenderHead() const override { return rendered_; }
    double RawHeardFrame() const override;

private:
    static void Callback(void* self, std::uint8_t* out, int bytes);
    static double Seconds();
    static HeardClockFilter::Tuning ClockTuning(const Settings& settings);
    void Fill(std::uint8_t* out, int bytes);
    void FillThroughStream(std::uint8_t* out, int bytes);

    Settings settings_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    _SDL_AudioStream* stream_ = nullptr;
    int deviceRate_ = 0;
    int deviceBuffer_ = 0;
    int bytesPerDeviceFrame_ = 8;
    std::int64_t rendered_ = 0;
    // Counted in device frames.
    double delivered_ = 0.0;
    HeardClockFilter clock_;
    std::vector<float> scratch_;
};

} // namespace engine
