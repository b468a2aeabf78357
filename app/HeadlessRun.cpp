/*
 * Runs the game without a window, each tick advancing it by the same 1/fps. RunHeadless applies
 * the folders, brings up the engine, seeds the random numbers, starts a recording if asked,
 * launches the scene and sets up the ads, in that order. Then it either ticks plain frames, lets
 * the bot play a session, or lets it play one song and report. Refused settings exit with 2, a
 * failed run with 1.
 */
#include "app/AdsSetup.h"
#include "app/BotSession.h"
#include "app/Folders.h"
#include "app/Modes.h"
#include "app/RecordedRun.h"
#include "app/SessionEnd.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/Launch.h"
#include <cstdio>

namespace {
int RunFrames(engine::Engine& eng, const CommandLine& cmd)
{
    // Without --frames this is two seconds of game time: 120 frames at 60 fps.
    const int frames = cmd.frames > 0 ? cmd.frames : cmd.fps * 2;
    const float dt = 1.f / static_cast<float>(cmd.fps);
    int ran = 0;
    // A quit request ends the loop early, so `ran` can be lower than `frames`.
    for (; ran < frames && !eng.quitRequested(); ++ran) eng.Tick(dt);
    if (cmd.report == "json") {
        // What the menu shows after the launch: the balance and each song's best.
        nlohmann::ordered_json shown;
        shown["balance"] = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetMoney() : 0;
        nlohmann::ordered_json best = nlohmann::ordered_json::object();
        if (PlayerInfoManager::inst)
            for (const auto& e : PlayerInfoManager::inst->GetListOnePlateTrackInfo())
                if (e.lastScore > 0) best[e.nameFileMp3] = {{"score", e.lastScore}, {"stars", e.countStars}};
        shown["best"] = best;
        std::printf("%s\n", shown.dump().c_str());
        // Leaves before the text lines below, which keeps them out of the JSON output.
        return EndSession(eng, 0);
    }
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
    std::unique_ptr<RecordedRun> recorded;
    // Comes after the folders are applied, as starting a recording takes a snapshot of the stored
    // settings.
    if (!cmd.record.empty() && !(recorded = RecordedRun::Start(cmd, eng))) return 2;
    const float dt = 1.f / static_cast<float>(cmd.fps);
    if (cmd.autoplay || recorded) // a recording starts on the main scene's first frame
        Launch::RunWithoutWait();
    else if (!Launch::Run([&eng, dt] {
                 eng.Tick(dt);
                 return dt;
             }))
        return EndSession(eng, eng.quitRequested() ? 0 : 1);
    if (!SetUpAds(cmd)) return 2;
    // No recording is lost here: Refuse turns down --record when headless without --autoplay, and
    // together with --session.
    if (!cmd.autoplay) return RunFrames(eng, cmd);
    engine::Debug::SetEchoToStderr(cmd.report != "json");
    const AutoRun::Options options = BotOptions(cmd);
    if (cmd.session > 0) return EndSession(eng, RunSession(cmd, options));
    RunReport report = AutoRun(options).Play();
    PrintReport(cmd, report);
    if (recorded && !recorded->Save(options, report)) return EndSession(eng, 1);
    // A stopped run counts as success; a report with neither flag set gives 1.
    return EndSession(eng, report.finished || report.stopped ? 0 : 1);
}
