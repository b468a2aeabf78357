// A song loading in the window, as a player sees it. Each run is a fresh process that opens the
// game's window, goes through the player's launch (the loading screen, then the menu), lets the bot
// start a song from the menu and play it for --seconds, and reports, in milliseconds and megabytes:
//   first_frame_ms   launch (the process being spawned) to the end of the first drawn frame (the
//                    loading screen's);
//   launch_frame_ms  the longest frame of the loading screen after its first, the frame the menu
//                    takes over included (the main scene is built then);
//   menu_load_ms     the longest frame while the menu's music loads;
//   song_load_ms     the longest frame from the song's start until its audio is in place;
//   peak_mb          the most memory the process held (resident), growth_mb what it grew by
//                    from 10 s into the run to its end.
// A frame is the time from one drawn frame to the next, sleeping included (16.7 ms at 60 fps).
// Usage: songload [--runs N] [--seconds S] [--song ID] [--cold]; run it under a display, e.g.
//   xvfb-run -a taskset -c 0,1 build/release/bench/songload/songload
// --cold runs each launch as the first one after an install: the software rasteriser keeps
// the drawing programs it compiled on disk, and with --cold it finds none and compiles them all.
// Targets: first_frame_ms under 300, launch_frame_ms and song_load_ms under 20 on two cores,
// peak_mb under 120.
#include "ResidentBreakdown.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoRun.h"
#include "game/music/SoundController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/Launch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
constexpr const char* kSpawnedAt = "ZS_SONGLOAD_SPAWNED_NS";
constexpr double kFrameGoalMs = 20.0;

struct Figures {
    double firstFrameMs = 0, launchFrameMs = 0, menuLoadMs = 0, songLoadMs = 0, peakMb = 0, growthMb = 0;
};

// The figures by the names the report gives them, in its order.
struct Field {
    const char* name;
    double Figures::*value;
};
constexpr Field kFields[] = {
    {"first_frame_ms", &Figures::firstFrameMs},
    {"launch_frame_ms", &Figures::launchFrameMs},
    {"menu_load_ms", &Figures::menuLoadMs},
    {"song_load_ms", &Figures::songLoadMs},
    {"peak_mb", &Figures::peakMb},
    {"growth_mb", &Figures::growthMb},
};

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Ms(long long from, long long to) { return static_cast<double>(to - from) / 1e6; }

// The calling thread's own processor time: what its work took, whatever else shares the cores.
long long ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool Holds(const std::string& song)
{
    auto* sound = SoundController::inst;
    auto* source = sound ? sound->audioSource : nullptr;
    return source && source->clip() && (song.empty() || source->clip()->name() == song);
}

// The memory the music source's clip holds: its samples, or its MP3 when streamed.
double SongMb()
{
    auto* sound = SoundController::inst;
    auto* source = sound ? sound->audioSource : nullptr;
    const auto clip = source ? source->clip() : nullptr;
    return clip ? static_cast<double>(clip->heldBytes()) / (1024.0 * 1024.0) : 0.0;
}

// Times the frames between drawn pictures. Each phase's longest frame is said on stderr at the
// end, with how many frames of it went over the goal.
class FrameClock {
public:
    explicit FrameClock(engine::DesktopPlatform& platform) : platform_(platform), last_(NowNs()) { }
    ~FrameClock()
    {
        for (const Phase& p : phases_)
            std::fprintf(stderr, "songload: %s: %d frames, %d over %.0f ms, the longest %.1f ms (frame %d)\n", p.name,
                         p.frames, p.over, kFrameGoalMs, p.longestMs, p.longestAt);
    }
    float Frame(double& longestMs, const char* phase)
    {
        const long long cpuFrom = ThreadCpuNs();
        const float dt = platform_.RunFrame();
        lastCpuMs_ = Ms(cpuFrom, ThreadCpuNs());
        const long long now = NowNs();
        const double ms = Ms(last_, now);
        longestMs = std::max(longestMs, ms);
        if (phases_.empty() || std::string_view(phases_.back().name) != phase) phases_.push_back({phase});
        Phase& p = phases_.back();
        ++p.frames;
        p.over += ms > kFrameGoalMs ? 1 : 0;
        if (ms > p.longestMs) {
            p.longestMs = ms;
            p.longestAt = count_;
        }
        last_ = now;
        ++count_;
        return dt;
    }
    void Restart() { last_ = NowNs(); }
    long long last() const { return last_; }
    // The main thread's processor time in the last frame (its waits for the rasteriser left out).
    double lastCpuMs() const { return lastCpuMs_; }

private:
    struct Phase {
        const char* name;
        int frames = 0, over = 0, longestAt = 0;
        double longestMs = 0;
    };
    engine::DesktopPlatform& platform_;
    long long last_;
    double lastCpuMs_ = 0;
    int count_ = 0;
    std::vector<Phase> phases_;
};

// The player's launch: the loading screen until the menu is up. The first frame's time is the
// launch's; the frames after it, the one that brings up the menu included, are the loading
// screen's.
bool Launched(FrameClock& clock, long long launch, long long mainAt, long long windowAt, Figures& f)
{
    long long sceneAt = 0;
    double first = 0;
    bool drawn = false;
    const bool up = Launch::Run([&] {
        if (drawn) return clock.Frame(f.launchFrameMs, "loading screen");
        sceneAt = NowNs();
        clock.Restart();
        const float dt = clock.Frame(first, "first frame");
        drawn = true;
        f.firstFrameMs = Ms(launch, clock.last());
        std::fprintf(stderr, "songload: to main %.1f ms, window %.1f ms, loading screen built %.1f ms, drawn %.1f ms\n",
                     Ms(launch, mainAt), Ms(mainAt, windowAt), Ms(windowAt, sceneAt), Ms(sceneAt, clock.last()));
        return dt;
    });
    // Far less at the mercy of other work on the machine than the frame's length.
    std::fprintf(stderr, "songload: the frame the menu took over: %.1f ms of the main thread's processor time\n",
                 clock.lastCpuMs());
    std::fprintf(stderr, "songload: %.1f MB held with the menu up\n", ResidentBreakdown::StatusMb("VmRSS"));
    return up;
}

// The menu's music, then the bot's run of `song`: the longest frame while each loads.
void Played(FrameClock& clock, const std::string& song, double seconds, Figures& f)
{
    for (int i = 0; i < 600 && !Holds(""); ++i) clock.Frame(f.menuLoadMs, "menu music loading");
    AutoRun::Options bot;
    bot.song = song;
    bot.maxSeconds = seconds;
    double rssAt10 = 0, played = 0, playMs = 0;
    bool loaded = false;
    // The bot asks for the song just before its first frame; the frame that follows that
    // request and every one until its audio is in place count as loading frames.
    bot.frame = [&] {
        const float dt = clock.Frame(loaded ? playMs : f.songLoadMs, loaded ? "run" : "song loading");
        loaded = loaded || Holds(song);
        played += dt;
        if (rssAt10 == 0 && played >= 10.0) {
            rssAt10 = ResidentBreakdown::StatusMb("VmRSS");
            // Where the growth starts from (reading it takes a few milliseconds of a played frame).
            std::fprintf(stderr, "songload: %.1f MB held 10 s into the run: %s\n", rssAt10,
                         ResidentBreakdown::Now().Text().c_str());
        }
        return dt;
    };
    clock.Restart();
    AutoRun(bot).Play();
    f.peakMb = ResidentBreakdown::StatusMb("VmHWM");
    f.growthMb = rssAt10 > 0 ? ResidentBreakdown::StatusMb("VmRSS") - rssAt10 : 0.0;
    // For comparison: a frame of the run with nothing loading.
    std::fprintf(stderr, "songload: longest frame once the song was in place %.1f ms\n", playMs);
    std::fprintf(stderr, "songload: %.1f MB held at the end: %s; the song %.1f MB\n",
                 ResidentBreakdown::StatusMb("VmRSS"), ResidentBreakdown::Now().Text().c_str(), SongMb());
}

std::string Json(const Figures& f)
{
    std::string out = "{";
    char buffer[64];
    for (const Field& field : kFields) {
        std::snprintf(buffer, sizeof buffer, "%s\"%s\": %.1f", out.size() > 1 ? ", " : "", field.name, f.*field.value);
        out += buffer;
    }
    return out + "}";
}

bool Parse(const std::string& json, Figures& f)
{
    for (const Field& field : kFields) {
        const std::string key = std::string("\"") + field.name + "\": ";
        const size_t at = json.find(key);
        if (at == std::string::npos) return false;
        f.*field.value = std::atof(json.c_str() + at + key.size());
    }
    return true;
}

int Child(const std::string& song, double seconds)
{
    const char* spawned = std::getenv(kSpawnedAt);
    const long long launch = spawned ? std::atoll(spawned) : NowNs();
    const long long mainAt = NowNs();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / ("zs-songload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    // A player who has had the first launch's lesson: the menu plays its music.
    engine::PlayerPrefs::SetString(PlayerInfoManager::keyTutorial, "true");
    Figures f;
    bool ok = false;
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
        std::fprintf(stderr, "songload: %.1f MB held with the window open: %s\n", ResidentBreakdown::StatusMb("VmRSS"),
                     ResidentBreakdown::Now().Text().c_str());
        FrameClock clock(*platform);
        ok = Launched(clock, launch, mainAt, windowAt, f);
        if (ok) Played(clock, song, seconds, f);
    }
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    if (!ok) {
        std::fprintf(stderr, "songload: the launch never reached the menu\n");
        return 1;
    }
    std::printf("%s\n", Json(f).c_str());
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
    return Parse(text, out);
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
        else if (arg == "--cold")
            setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); // the children inherit it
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
    // The medians, each with its goal where the issue sets one.
    std::printf("median of %d runs: first frame %.1f ms (goal 300), longest loading-screen frame %.1f ms (goal 20), "
                "longest frame while the song loads %.1f ms (goal 20), while the menu's music loads %.1f ms, "
                "peak %.1f MB (goal 120), growth %.1f MB\n",
                runs, median(&Figures::firstFrameMs), median(&Figures::launchFrameMs), median(&Figures::songLoadMs),
                median(&Figures::menuLoadMs), median(&Figures::peakMb), median(&Figures::growthMb));
    return 0;
}
