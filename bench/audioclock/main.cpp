// audioclock [--seconds N] [--clip song.mp3] [--runs N] [--busy N]
// Plays a clip through the headless backend (several latency and quantum settings) and
// through the desktop backend (SDL_AUDIODRIVER, the dummy driver when unset), and
// reports per backend how the reported play position follows an ideal clock: how often
// it changes from frame to frame, its lag, its jitter and its largest step back.
// --runs repeats the desktop runs and counts those under the jitter target; --busy keeps
// N threads spinning meanwhile (run it under `taskset -c 0,1` for two busy cores).
// Targets while playing: it changes every frame, jitter under 0.5 ms, never steps back.
#include "ClockProbe.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kJitterTargetMs = 0.5;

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
// Returns the run's jitter in ms, or a negative value when the device does not open.
double Desktop(const engine::AudioClipPtr& clip, double seconds, int deviceRate)
{
    engine::SdlAudioDevice::Settings settings;
    settings.deviceRate = deviceRate;
    engine::SdlAudioDevice device(settings);
    std::string error;
    if (!device.Open(&error)) {
        std::fprintf(stderr, "audioclock: %s\n", error.c_str());
        return -1.0;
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
    const ClockProbe::Summary summary = probe.Summarise();
    std::puts(ClockProbe::Format(label, summary).c_str());
    device.Close();
    return summary.jitterMs;
}

// Spinning threads that keep cores busy while the desktop runs play.
class BusyCores {
public:
    explicit BusyCores(int count)
    {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back([this] {
                volatile unsigned spin = 0;
                while (!stop_.load(std::memory_order_relaxed)) {
                    spin = spin + 1;
                }
            });
        }
    }
    ~BusyCores()
    {
        stop_ = true;
        for (auto& thread : threads_) {
            thread.join();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void Summarise(const char* label, std::vector<double> jitters)
{
    if (jitters.size() < 2) {
        return;
    }
    std::sort(jitters.begin(), jitters.end());
    const auto under = std::count_if(jitters.begin(), jitters.end(), [](double j) { return j < kJitterTargetMs; });
    std::printf("%s: jitter under %.1f ms in %d of %zu runs; median %.3f ms, best %.3f, worst %.3f\n", label,
                kJitterTargetMs, static_cast<int>(under), jitters.size(), jitters[jitters.size() / 2], jitters.front(),
                jitters.back());
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 5.0;
    std::string clipPath;
    int runs = 1;
    int busy = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (flag == "--clip") {
            clipPath = argv[i + 1];
        } else if (flag == "--runs") {
            runs = std::max(std::atoi(argv[i + 1]), 1);
        } else if (flag == "--busy") {
            busy = std::max(std::atoi(argv[i + 1]), 0);
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto clip = LoadClip(clipPath, seconds);
    std::printf("audio clock report: %.1f s per backend, positions sampled once per 60 Hz frame\n", seconds);
    Headless(clip, seconds, 0.0, 0.0);
    Headless(clip, seconds, 0.05, 0.0);
    Headless(clip, seconds, 0.05, 1024.0 / 44100);
    Headless(clip, seconds, 0.1, 256.0 / 44100);
    BusyCores spinners(busy);
    std::vector<double> direct, converted;
    for (int run = 0; run < runs; ++run) {
        direct.push_back(Desktop(clip, seconds, 0));
        converted.push_back(Desktop(clip, seconds, 48000));
    }
    Summarise("desktop", direct);
    Summarise("desktop converted", converted);
    const auto failed = [](const std::vector<double>& js) {
        return std::any_of(js.begin(), js.end(), [](double j) { return j < 0.0; });
    };
    return failed(direct) || failed(converted) ? 1 : 0;
}
