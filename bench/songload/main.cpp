// A song loading in the window, as a player sees it. Each run is a fresh process that opens the
// game's window on the menu, lets the bot start a song from it and play it for --seconds, and
// reports, in milliseconds and megabytes:
//   first_frame_ms   launch (the process being spawned) to the end of the first drawn frame;
//   menu_load_ms     the longest frame while the menu's music loads at launch;
//   song_load_ms     the longest frame from the song's start until its audio is in place;
//   peak_mb          the most memory the process held (resident), growth_mb what it grew by
//                    from 10 s into the run to its end.
// A frame is the time from one drawn frame to the next, sleeping included (16.7 ms at 60 fps).
// Usage: songload [--runs N] [--seconds S] [--song ID]; run it under a display, e.g.
//   xvfb-run -a taskset -c 0,1 build/release/bench/songload/songload
// Targets: song_load_ms under 20 on two cores, first_frame_ms under 300, peak_mb under 120.
#include "ResidentBreakdown.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/music/SoundController.h"
#include "game/scene/MainSceneBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
constexpr const char* kSpawnedAt = "ZS_SONGLOAD_SPAWNED_NS";

struct Figures {
    double firstFrameMs = 0, menuLoadMs = 0, songLoadMs = 0, peakMb = 0, growthMb = 0;
};

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double StatusMb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0.0;
}

// Where the time to the first frame goes, printed on stderr: to main(), the window, the scene.
void Breakdown(long long launch, long long mainAt, long long windowAt, long long sceneAt, long long frameAt)
{
    auto ms = [](long long from, long long to) { return static_cast<double>(to - from) / 1e6; };
    std::fprintf(
        stderr, "songload: to main %.1f ms, window %.1f ms, scene %.1f ms, first frame %.1f ms; %.1f MB held then\n",
        ms(launch, mainAt), ms(mainAt, windowAt), ms(windowAt, sceneAt), ms(sceneAt, frameAt), StatusMb("VmRSS"));
}

bool Holds(const std::string& song)
{
    auto* sound = SoundController::inst;
    auto* source = sound ? sound->audioSource : nullptr;
    return source && source->clip() && (song.empty() || source->clip()->name() == song);
}

// The memory the music source's clip takes as samples.
double SongMb()
{
    auto* sound = SoundController::inst;
    auto* source = sound ? sound->audioSource : nullptr;
    const auto clip = source ? source->clip() : nullptr;
    return clip ? static_cast<double>(clip->pcm().size() * sizeof(std::int16_t)) / (1024.0 * 1024.0) : 0.0;
}

// Times the frames between drawn pictures.
class FrameClock {
public:
    explicit FrameClock(engine::DesktopPlatform& platform) : platform_(platform), last_(NowNs()) { }
    float Frame(double& longestMs)
    {
        const float dt = platform_.RunFrame();
        const long long now = NowNs();
        longestMs = std::max(longestMs, static_cast<double>(now - last_) / 1e6);
        last_ = now;
        return dt;
    }
    void Restart() { last_ = NowNs(); }

private:
    engine::DesktopPlatform& platform_;
    long long last_;
};

int Child(const std::string& song, double seconds)
{
    const char* spawned = std::getenv(kSpawnedAt);
    const long long launch = spawned ? std::atoll(spawned) : NowNs();
    const long long mainAt = NowNs();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / ("zs-songload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    Figures f;
    {
        engine::Engine eng;
        engine::Random::InitState(1);
        std::string error;
        auto platform = engine::DesktopPlatform::Open(eng, engine::DesktopOptions{}, &error);
        if (!platform) {
            std::fprintf(stderr, "songload: no window: %s\n", error.c_str());
            return 1;
        }
        const long long windowAt = NowNs();
        std::fprintf(stderr, "songload: %.1f MB held with the window open: %s\n", StatusMb("VmRSS"),
                     ResidentBreakdown::Now().Text().c_str());
        MainSceneBuilder::Register();
        engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
        const long long sceneAt = NowNs();
        std::fprintf(stderr, "songload: %.1f MB held with the scene built\n", StatusMb("VmRSS"));
        FrameClock clock(*platform);
        double first = 0;
        clock.Frame(first);
        const long long frameAt = NowNs();
        f.firstFrameMs = static_cast<double>(frameAt - launch) / 1e6;
        Breakdown(launch, mainAt, windowAt, sceneAt, frameAt);
        f.menuLoadMs = first;
        for (int i = 0; i < 600 && !Holds(""); ++i) clock.Frame(f.menuLoadMs);
        AutoRun::Options bot;
        bot.song = song;
        bot.maxSeconds = seconds;
        double rssAt10 = 0, played = 0;
        bool loaded = false;
        double playMs = 0;
        // The bot asks for the song just before its first frame; the frame that follows that
        // request and every one until its audio is in place count as loading frames.
        bot.frame = [&] {
            double longest = 0;
            const float dt = clock.Frame(longest);
            if (!loaded) f.songLoadMs = std::max(f.songLoadMs, longest);
            if (loaded) playMs = std::max(playMs, longest);
            loaded = loaded || Holds(song);
            played += dt;
            if (rssAt10 == 0 && played >= 10.0) rssAt10 = StatusMb("VmRSS");
            return dt;
        };
        clock.Restart();
        AutoRun(bot).Play();
        f.peakMb = StatusMb("VmHWM");
        f.growthMb = rssAt10 > 0 ? StatusMb("VmRSS") - rssAt10 : 0.0;
        // For comparison: a frame of the run with nothing loading.
        std::fprintf(stderr, "songload: longest frame once the song was in place %.1f ms\n", playMs);
        std::fprintf(stderr, "songload: %.1f MB held at the end: %s; the song's samples %.1f MB\n", StatusMb("VmRSS"),
                     ResidentBreakdown::Now().Text().c_str(), SongMb());
    }
    std::filesystem::remove_all(data);
    std::printf("{\"first_frame_ms\": %.1f, \"menu_load_ms\": %.1f, \"song_load_ms\": %.1f, \"peak_mb\": %.1f, "
                "\"growth_mb\": %.1f}\n",
                f.firstFrameMs, f.menuLoadMs, f.songLoadMs, f.peakMb, f.growthMb);
    return 0;
}

bool RunChild(const char* self, const std::string& song, double seconds, Figures& out)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string secondsText = std::to_string(seconds);
    std::vector<char*> argv{const_cast<char*>(self),
                            const_cast<char*>("--child"),
                            const_cast<char*>("--song"),
                            const_cast<char*>(song.c_str()),
                            const_cast<char*>("--seconds"),
                            const_cast<char*>(secondsText.c_str()),
                            nullptr};
    setenv(kSpawnedAt, std::to_string(NowNs()).c_str(), 1);
    pid_t pid = 0;
    const int spawnedOk = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawnedOk != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    std::printf("%s", text.c_str());
    return std::sscanf(text.c_str(),
                       "{\"first_frame_ms\": %lf, \"menu_load_ms\": %lf, \"song_load_ms\": %lf, \"peak_mb\": %lf, "
                       "\"growth_mb\": %lf}",
                       &out.firstFrameMs, &out.menuLoadMs, &out.songLoadMs, &out.peakMb, &out.growthMb) == 5;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    double seconds = 60;
    bool child = false;
    std::string song = "song02_pickle_parade";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::max(1.0, std::atof(argv[++i]));
        else if (arg == "--song" && i + 1 < argc)
            song = argv[++i];
        else if (arg == "--child")
            child = true;
        else {
            std::fprintf(stderr, "songload: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (child) return Child(song, seconds);
    std::vector<Figures> all;
    for (int i = 0; i < runs; ++i) {
        Figures f;
        if (!RunChild("/proc/self/exe", song, seconds, f)) {
            std::fprintf(stderr, "songload: run %d failed\n", i + 1);
            return 1;
        }
        all.push_back(f);
    }
    auto median = [&all](double Figures::*field) {
        std::vector<double> v;
        for (const Figures& f : all) v.push_back(f.*field);
        return Median(v);
    };
    std::printf("median of %d: first frame %.1f ms (target 300), song load longest frame %.1f ms (target 20), "
                "menu load longest frame %.1f ms, peak %.1f MB (target 120), growth %.1f MB\n",
                runs, median(&Figures::firstFrameMs), median(&Figures::songLoadMs), median(&Figures::menuLoadMs),
                median(&Figures::peakMb), median(&Figures::growthMb));
    return 0;
}
