#pragma once

#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

// The audio output of headless runs and tests: a simulated clock moved by the frame
// time. `latency` delays what the listener hears behind what was mixed, and `quantum`
// makes the heard position move in steps, the way real devices report it.
class HeadlessAudioDevice : public AudioDevice {
public:
    struct Settings {
        int sampleRate = 44100;
        double latency = 0.0;
        double quantum = 0.0;
        bool capture = false;
    };

    HeadlessAudioDevice();
    explicit HeadlessAudioDevice(const Settings& settings);

    bool Open(std::string* error) override;
    void Close() override;
    bool isOpen() const override { return open_; }
    void Advance(double dt) override;

    double clockSeconds() const { return clock_; }
    // The mix so far, interleaved stereo, when capture is on.
    std::vector<float> captured();

protected:
    std::int64_t RenderHead() const override { return rendered_; }
    double RawHeardFrame() const override;

private:
    Settings settings_;
    bool open_ = false;
    double clock_ = 0.0;
    std::int64_t rendered_ = 0;
    std::vector<float> scratch_;
    std::vector<float> captured_;
};

} // namespace engine
