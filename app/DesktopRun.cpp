#include <cstdio>
#include <string>

#include "app/AdsSetup.h"
#include "app/BotSession.h"
#include "app/Folders.h"
#include "app/Modes.h"
#include "app/RecordedRun.h"
#include "app/SessionEnd.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/music/SoundController.h"
#include "game/scene/Launch.h"
#include "game/scene/QuickPlay.h"
#include "game/spawn/SpawnerController.h"

namespace {
// A recorded run in the window, by the bot or by hand: one song to its result (or until the
// window closes), its report printed and its recording written.
int PlayRecorded(const CommandLine& cmd, engine::DesktopPlatform& platform, RecordedRun& recorded, int frames)
{
    AutoRun::Options options = BotOptions(cmd);
    options.byHand = !cmd.autoplay;
    if (frames > 0) options.maxSeconds = static_cast<double>(frames) / cmd.fps;
    options.frame = [&platform] { return platform.RunFrame(); };
    const RunReport report = AutoRun(options).Play();
    PrintReport(cmd, report);
    if (!recorded.Save(options, report)) return 1;
    return report.finished || report.stopped ? 0 : 1;
}
} // namespace

// The game in a window. With --screenshot it runs --frames frames at a fixed frame time as fast as
// it can, writes the last one as PNG and ends; otherwise it plays until the window is closed.
int RunDesktop(const CommandLine& cmd)
{
    if (!ApplyFolders(cmd)) return 2;
    engine::Engine eng;
    engine::Random::InitState(cmd.seed);
    engine::DesktopOptions options;
    const bool screenshot = !cmd.screenshot.empty();
    options.fixedStep = screenshot;
    // A picture run is not real time: the music follows the frames on the simulated clock.
    options.sound = !screenshot;
    // A picture run keeps its fixed step; a live window runs at the display's pace unless --fps says.
    options.framesPerSecond = cmd.fpsGiven || screenshot ? cmd.fps : 0;
    std::string error;
    auto platform = engine::DesktopPlatform::Open(eng, options, &error);
    if (!platform) {
        std::fprintf(stderr, "zestrolla: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<RecordedRun> recorded;
    if (!cmd.record.empty() && !(recorded = RecordedRun::Start(cmd, eng))) return 2;
    // The bot and a recorded run skip the loading screen; otherwise its frames come before --frames counts any.
    if (cmd.autoplay || recorded) // a recording starts on the main scene's first frame
        Launch::RunWithoutWait();
    else if (!Launch::Run([&platform] { return platform->RunFrame(); }))
        return EndSession(eng, eng.quitRequested() ? 0 : 1);
    if (!SetUpAds(cmd)) return 2;
    const int frames = screenshot ? (cmd.frames > 0 ? cmd.frames : 60) : cmd.frames;
    if (recorded) return EndSession(eng, PlayRecorded(cmd, *platform, *recorded, frames));
    if (cmd.autoplay) {
        // The bot plays the song in the window; with a frame count it stops there.
        AutoRun::Options bot = BotOptions(cmd);
        bot.fps = platform->framesPerSecond();
        if (frames > 0) bot.maxSeconds = static_cast<double>(frames) / bot.fps;
        // The window's own frames: paced like a player's, drawn, with the sound in step.
        bot.frame = [&platform] { return platform->RunFrame(); };
        if (cmd.session > 0) {
            const int status = RunSession(cmd, bot);
            if (!screenshot) return status;
        } else {
            AutoRun(bot).Play();
        }
    } else {
        // The player's own runs follow the same two timing rules as the bot's.
        if (SpawnerController::inst) SpawnerController::inst->placeLateSpawnOnBeat = cmd.beatFix;
        if (SoundController::inst) SoundController::inst->leadInForEarlyNotes = cmd.leadIn;
        // Without --song the menu is the first screen; with it that song starts and replays.
        if (!cmd.song.empty()) engine::GameObject::Create("QuickPlay")->AddComponent<QuickPlay>()->song = cmd.song;
        platform->Run(frames);
    }
    PrintAdTry();
    if (eng.quitRequested()) return EndSession(eng, 0);
    if (screenshot && !platform->SaveScreenshot(cmd.screenshot, &error)) {
        std::fprintf(stderr, "zestrolla: %s\n", error.c_str());
        return EndSession(eng, 1);
    }
    if (screenshot) std::printf("zestrolla: %d frames drawn, picture in %s\n", frames, cmd.screenshot.c_str());
    return EndSession(eng, 0);
}
