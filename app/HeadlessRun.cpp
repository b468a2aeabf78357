#include "app/AdsSetup.h"
#include "app/Folders.h"
#include "app/Modes.h"
#include "app/SessionEnd.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/scene/MainSceneBuilder.h"
#include <cstdio>

namespace {
void PrintReport(const CommandLine& cmd, const RunReport& r)
{
    if (cmd.report == "json") {
        std::printf("%s\n", r.ToJson().dump().c_str());
        return;
    }
    std::printf("zestrolla: %s %s: score %d, stars %d, money %d, caught %d, missed %d, forks hit %d, "
                "arrival error mean %.3f ms max %.3f ms, %d frames (%.1f s)\n",
                r.song.c_str(), r.finished ? "played" : "stopped", r.score, r.stars, r.money, r.caught, r.missed,
                r.forks_hit, r.arrival_error_ms_mean, r.arrival_error_ms_max, r.frames, r.sim_seconds);
    if (!r.error.empty()) std::printf("zestrolla: %s\n", r.error.c_str());
}

int RunFrames(engine::Engine& eng, const CommandLine& cmd)
{
    const int frames = cmd.frames > 0 ? cmd.frames : cmd.fps * 2;
    const float dt = 1.f / static_cast<float>(cmd.fps);
    int ran = 0;
    for (; ran < frames && !eng.quitRequested(); ++ran) eng.Tick(dt);
    std::printf("zestrolla: headless, %d frames at %d fps ran (add --autoplay to let the bot play a song)\n", ran,
                cmd.fps);
    PrintAdTry();
    return EndSession(eng, 0);
}
} // namespace

// The game without window or sound device, at a fixed frame time.
int RunHeadless(const CommandLine& cmd)
{
    if (!ApplyFolders(cmd)) return 2;
    engine::Application::SetHeadless(true);
    engine::Engine eng;
    engine::Random::InitState(cmd.seed);
    MainSceneBuilder::Register();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    if (!SetUpAds(cmd)) return 2;
    if (!cmd.autoplay) return RunFrames(eng, cmd);
    engine::Debug::SetEchoToStderr(cmd.report != "json");
    AutoRun::Options options;
    options.song = cmd.song;
    options.fps = cmd.fps;
    options.seed = cmd.seed;
    options.skill = cmd.skill;
    options.beatFix = cmd.beatFix;
    options.leadIn = cmd.leadIn;
    RunReport report = AutoRun(options).Play();
    PrintReport(cmd, report);
    return EndSession(eng, report.finished || report.stopped ? 0 : 1);
}
