// audioclock [--seconds N] [--clip song.mp3]
// Plays a clip through the headless backend (several latency and quantum settings) and
// through the desktop backend (SDL_AUDIODRIVER, the dummy driver when unset), and
// reports per backend how the reported play position follows an ideal clock: how often
// it changes from frame to frame, its lag, its jitter and its largest step back.
// Targets while playing: it changes every frame, jitter under 1 ms, never steps back.
#include "ClockProbe.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::AudioClipPtr LoadClip(const std::string& path, double seconds)
{
    if (!path.empty()) {
        std::string error;
        if (auto clip = engine::AudioClip::LoadFromFile(path, &error)) {
            return clip;
        }
        std::fprintf(stderr, "audioclock: %s; playing silence instead\n", error.c_str());
    }
    return engine::AudioClip::Create("silence", static_cast<int>((seconds + 2.0) * 44100), 2, 44100);
}

void Headless(const engine::AudioClipPtr& clip, double seconds, double latency, double quantum)
{
    engine::HeadlessAudioDevice device({44100, latency, quantum, false});
    device.Open(nullptr);
    engine::AudioPlayer music(device);
    music.SetClip(clip);
    music.Play();
    ClockProbe probe;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 1; i <= frames; ++i) {
        device.Advance(kFrame);
        const double ideal = i * kFrame;
        if (ideal > latency + quantum) {
            probe.Add(ideal, music.timeFrames() / clip->frequency());
        }
    }
    char label[96];
    std::snprintf(label, sizeof label, "headless latency %.0f ms quantum %.1f ms", latency * 1000, quantum * 1000);
    std::puts(ClockProbe::Format(label, probe.Summarise()).c_str());
}

// Real time, real frames: the position is sampled once per 60 Hz frame, and the
// ideal clock starts at the first frame the position is seen moving.
bool Desktop(const engine::AudioClipPtr& clip, double seconds, int deviceRate)
{
    engine::SdlAudioDevice::Settings settings;
    settings.deviceRate = deviceRate;
    engine::SdlAudioDevice device(settings);
    std::string error;
    if (!device.Open(&error)) {
        std::fprintf(stderr, "audioclock: %s\n", error.c_str());
        return false;
    }
    engine::AudioPlayer music(device);
    music.SetClip(clip);
    music.Play();
    ClockProbe probe;
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    Clock::time_point start{};
    double startPosition = -1.0;
    const auto end = next + std::chrono::duration<double>(seconds + 1.0);
    while (Clock::now() < end) {
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        std::this_thread::sleep_until(next);
        const double position = music.timeFrames() / clip->frequency();
        if (startPosition < 0.0 && position > 0.0) {
            startPosition = position;
            start = Clock::now();
        }
        if (startPosition >= 0.0) {
            const double ideal = startPosition + std::chrono::duration<double>(Clock::now() - start).count();
            probe.Add(ideal, position);
        }
    }
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string label = std::string("desktop ") + (driver != nullptr ? driver : "default") + " " +
                              std::to_string(device.deviceRate()) + " Hz buffer " +
                              std::to_string(device.deviceBufferFrames()) + (device.converting() ? " converted" : "");
    std::puts(ClockProbe::Format(label, probe.Summarise()).c_str());
    device.Close();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 5.0;
    std::string clipPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (flag == "--clip") {
            clipPath = argv[i + 1];
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto clip = LoadClip(clipPath, seconds);
    std::printf("audio clock report: %.1f s per backend, positions sampled once per 60 Hz frame\n", seconds);
    Headless(clip, seconds, 0.0, 0.0);
    Headless(clip, seconds, 0.05, 0.0);
    Headless(clip, seconds, 0.05, 1024.0 / 44100);
    Headless(clip, seconds, 0.1, 256.0 / 44100);
    const bool direct = Desktop(clip, seconds, 0);
    const bool converted = Desktop(clip, seconds, 48000);
    return direct && converted ? 0 : 1;
}
