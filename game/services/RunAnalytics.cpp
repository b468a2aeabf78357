/*
 * Compares the game's run flag with its own running_ once a frame and reports each difference as a
 * start or an end. In between, it feeds the frame times to the player's tracker, if one is
 * registered.
 */
#include "game/services/RunAnalytics.h"
#include "engine/time/Time.h"
#include "game/run/MainLogic.h"
#include "game/music/SoundController.h"
#include "game/play/ScoreController.h"
#include "game/services/AnalyticService.h"
#include "game/services/AnalyticsEventConst.h"
#include "game/services/UserPropertiesTracker.h"

void RunAnalytics::Update()
{
    // A missing MainLogic counts as not playing, so a run still gets its end event if the
    // controller goes away.
    const bool playing = MainLogic::inst && MainLogic::inst->isPlayGame;
    if (playing && !running_) RunStarted();
    if (!playing && running_) RunEnded();
    // After the two checks above running_ equals playing, so inst needs no null test here. Paused
    // frames add no time.
    if (running_ && !MainLogic::inst->isPause)
        if (auto* tracker = UserPropertiesTracker::Registered()) tracker->AddPlayTimePass(engine::Time::deltaTime());
}

void RunAnalytics::RunStarted()
{
    running_ = true;
    // Kept for RunEnded, so both events name the same song even if the current track has changed
    // by then.
    song_ = SoundController::inst ? SoundController::inst->currentNameTracks : std::string();
    const engine::ParamMap params{{"song", song_}};
    AnalyticService::Instance()->LogEvent(AnalyticsEventConst::song_start, &params,
                                          ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
    if (auto* tracker = UserPropertiesTracker::Registered()) tracker->AddSongStart();
}

void RunAnalytics::RunEnded()
{
    running_ = false;
    const bool stopped = MainLogic::HardStopInForce();
    const engine::ParamMap params{{"song", song_},
                                  {"score", ScoreController::inst ? ScoreController::inst->currentScore : 0},
                                  {"stopped", stopped}};
    AnalyticService::Instance()->LogEvent(AnalyticsEventConst::song_end, &params,
                                          ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
    if (auto* tracker = UserPropertiesTracker::Registered()) tracker->AddSongEnd();
}
