/*
 * Plays songs without a person, or beside one, and measures how they went. Play prepares the
 * scene, starts a song, runs it to its result and cleans up; StartReport, PlayStarted and
 * EndReport measure a song that is already running. Both ways meet in PlayOneRun, which alternates
 * Tick, one frame of the game, with PressPrompts, which answers windows and prompts through the
 * bot's finger. The game's events come back through the handlers that Listen adds: they count
 * catches and misses and set the flags that end the loop.
 */
#include "game/bot/AutoRun.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdsController.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/GP.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/play/TutorialController.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/PlayableSong.h"
#include "game/spawn/SpawnerController.h"
#include <algorithm>

namespace {
// Frames the bot waits before it touches a prompt, as a player would.
constexpr int kPromptReaction = 12;
// Seconds of song between a run's pauses when it pauses twice.
constexpr float kPauseGap = 3.f;
} // namespace

AutoRun::AutoRun(Options options) : options_(std::move(options))
{
    // Read from options_, since the parameter has been moved from. A negative pauseAfterSeconds
    // means no pauses.
    report_.fps = options_.fps;
    report_.skill = options_.skill;
    report_.beat_fix = options_.beatFix;
    report_.report_windows = !options_.continueAnswers.empty() || options_.pauseAfterSeconds >= 0.f;
    report_.lead_in = options_.leadIn;
}

// Runs one frame, through the caller's frame function if there is one, and returns false once the
// time limit is reached or the engine is asked to quit. Loops that wait for something must stop on
// false.
bool AutoRun::Tick()
{
    auto& engine = engine::Engine::Current();
    float frameTime = 1.f / static_cast<float>(options_.fps);
    if (options_.frame) {
        frameTime = options_.frame();
        pacedSeconds_ += frameTime;
    } else {
        engine.Tick(frameTime);
    }
    if (bot_) notices_.Step(frameTime, report_);
    ++report_.frames;
    const bool paced = options_.frame && !options_.fixedStep;
    // A paced run adds up the frame times it was given. Otherwise time is frames over fps, so 600
    // frames at 60 fps are 10 seconds with no rounding built up.
    report_.sim_seconds = paced ? pacedSeconds_ : static_cast<double>(report_.frames) / options_.fps;
    return report_.sim_seconds < options_.maxSeconds && !engine.quitRequested();
}

bool AutoRun::WaitForCatalogue()
{
    // Gives up after 30 seconds' worth of frames, 1800 at 60 fps. A catalogue that is already
    // loaded costs no frame.
    while (!(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd()))
        if (!Tick() || report_.frames > options_.fps * 30) return false;
    return true;
}

// Needs the catalogue loaded, as it uses PlayerInfoManager unchecked. It returns at once for a
// song already downloaded; otherwise it keeps the game ticking until the download reports back.
bool AutoRun::EnsureAvailable(const std::string& id)
{
    auto* entry = PlayerInfoManager::inst->GetOnePlateTrackInfo(id);
    if (!entry) {
        report_.error = "unknown song '" + id + "'";
        return false;
    }
    if (entry->isDownloadTrack) return true;
    bool done = false, ok = false;
    PlayerInfoManager::inst->DownloadThisTrack(id, nullptr, [&](bool loaded) {
        done = true;
        ok = loaded;
    });
    while (!done && Tick()) { }
    if (!ok) report_.error = "song '" + id + "' could not be downloaded: " + DownloadController::FailureOf(id);
    return ok;
}

// A catch raises the score; a missed piece of food shows "FAIL". Forks only reset the
// multiplier and are counted by the lives instead.
void AutoRun::OnScore(bool caught)
{
    // Calls with false are ignored here; misses are counted from the text event in OnGoodText.
    if (caught) ++report_.caught;
}

void AutoRun::OnGoodText(bool isGood)
{
    if (!isGood) ++report_.missed;
}

void AutoRun::OnFinalData()
{
    // This flag ends PlayOneRun's loop and later becomes report_.finished.
    resultShown_ = true;
    ++report_.results;
}

// An event added here must also be removed below, or its source would keep calling an AutoRun that
// is gone. Finish passes false even when Prepare stopped before adding the handlers.
void AutoRun::Listen(bool on)
{
    auto* score = ScoreController::inst;
    auto* result = GUIResultWindow::inst;
    auto* sound = SoundController::inst;
    if (on) {
        if (score) score->actionOnScore.Add(this, &AutoRun::OnScore);
        if (score) score->actionOnGoodText.Add(this, &AutoRun::OnGoodText);
        if (result) result->actionOnFinalData.Add(this, &AutoRun::OnFinalData);
        if (sound) sound->onTrackUnavailable.Add(this, &AutoRun::OnTrackUnavailable);
        return;
    }
    if (score) score->actionOnScore.Remove(this, &AutoRun::OnScore);
    if (score) score->actionOnGoodText.Remove(this, &AutoRun::OnGoodText);
    if (result) result->actionOnFinalData.Remove(this, &AutoRun::OnFinalData);
    if (sound) sound->onTrackUnavailable.Remove(this, &AutoRun::OnTrackUnavailable);
}

void AutoRun::OnTrackUnavailable(const std::string& song)
{
    // Other songs are ignored, so report_.song must be set before the run. The first reason is
    // kept if the event repeats.
    if (song != report_.song || unavailable_) return;
    unavailable_ = true;
    report_.error = "song '" + song + "' is unavailable: " + SoundController::inst->unavailableReason;
}

// The centre of a button, in screen pixels.
std::optional<engine::Vector2> AutoRun::ButtonOnScreen(const engine::Button* button)
{
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = rect ? rect->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    // The mean of the four corners is the centre wherever the pivot lies: corners (0,0), (0,40),
    // (100,40) and (100,0) give (50,20).
    engine::Vector2 sum;
    for (engine::Vector2 c : rect->canvasCorners()) sum += c;
    return canvas->CanvasToScreen(sum * 0.25f);
}

// The wait restarts even if no tap could be made, so the next answer has to settle again. Without
// a bot nothing is pressed.
void AutoRun::TapButton(const engine::Button* button)
{
    if (auto at = ButtonOnScreen(button); at && bot_) bot_->Tap(*at);
    windowWait_ = 0.f;
}

// A handler still attached to the event means that someone is waiting to hear how the video ended.
bool AutoRun::AdOutcomePending() { return AdsController::Single()->VideoStatusAction.HasHandlers(); }

// A window is answered once it has slid in and its button can be pressed; the pause comes
// once a run, some way into the song. While an ad it asked for has not told its outcome, the
// bot waits, as a player looks at the ad.
bool AutoRun::AnswerWindows()
{
    constexpr float kSettle = 0.8f;
    GUIContinueModal* offer = GUIContinueModal::inst;
    GUIModalPause* pause = GUIModalPause::inst;
    const bool offerOpen = offer && offer->isShow;
    const bool pauseOpen = pause && pause->isShow;
    // Comes before the early returns, so that a window closing is counted even on a frame where
    // the bot does nothing. True from this method tells PressPrompts to leave the other prompts
    // alone.
    CountClosedWindows(offerOpen, pauseOpen);
    if (covered()) return true;
    if (!offerOpen && !pauseOpen) {
        windowWait_ = 0.f;
        return PauseOnce();
    }
    if (AdOutcomePending()) {
        windowWait_ = 0.f;
        return true;
    }
    // At 60 fps the settle time is about 48 frames. It starts from zero again after an ad, because
    // the wait is cleared while the outcome is pending.
    windowWait_ += 1.f / static_cast<float>(options_.fps);
    if (windowWait_ < kSettle) return true;
    return pauseOpen ? AnswerPause(*pause) : AnswerOffer(*offer);
}

// The last planned pause of a run that leaves, leaves; every other one goes on.
bool AutoRun::AnswerPause(const GUIModalPause& pause)
{
    // PauseOnce has already counted the pause being answered. With two planned, the first compares
    // 1 with 2 and goes on; the second compares 2 with 2 and leaves.
    const bool leave = plan_.leaveFromPause && pausesThisRun_ >= PausesPlanned();
    TapButton(leave ? pause.btnYes : pause.btnNo);
    return true;
}

// The session's answers in turn; an offer whose video was refused or not watched is declined.
bool AutoRun::AnswerOffer(const GUIContinueModal& offer)
{
    // Offers beyond the end of the list are watched: with a list holding one false, the first is
    // declined and the second watched. A tap already spent on this offer means the video did not
    // close it, so now it is declined.
    const bool watch = videoTaps_ == 0 && (continueAnswered_ >= options_.continueAnswers.size() ||
                                           options_.continueAnswers[continueAnswered_]);
    engine::Button* choice = watch ? offer.btnContinueGame : offer.btnNoThanks;
    // The wait is not cleared here, so the button is tried again on the next frame.
    if (!choice || !choice->IsInteractable()) return true;
    if (watch) ++videoTaps_;
    TapButton(choice);
    return true;
}

// An offer that closed was answered: the run went on (a video) or ends (declined).
void AutoRun::CountClosedWindows(bool offerOpen, bool pauseOpen)
{
    // Compares with the last frame, so a window counts once, when it goes from open to closed.
    // Clearing videoTaps_ lets the next offer have its own video.
    if (offerWasOpen_ && !offerOpen) {
        ++continueAnswered_;
        videoTaps_ = 0;
        const bool ended = MainLogic::inst && MainLogic::inst->isHardStopGame;
        ++(ended ? report_.continues_declined : report_.continues_watched);
    }
    if (pauseWasOpen_ && !pauseOpen) {
        ++report_.pauses;
        if (MainLogic::inst && MainLogic::inst->isHardStopGame) ++report_.pause_leaves;
    }
    offerWasOpen_ = offerOpen;
    pauseWasOpen_ = pauseOpen;
}

int AutoRun::PausesPlanned() const
{
    // A run that leaves needs two: one to resume from and one to leave by.
    if (options_.pauseAfterSeconds < 0.f) return 0;
    return plan_.leaveFromPause ? 2 : 1;
}

bool AutoRun::PauseOnce()
{
    if (pausesThisRun_ >= PausesPlanned() || !SoundController::inst) return false;
    if (!MainLogic::inst || !MainLogic::inst->isPlayGame || MainLogic::inst->isPause) return false;
    // With pauseAfterSeconds at 10 the pauses fall at 10 and 13 seconds of the song.
    const float at = options_.pauseAfterSeconds + kPauseGap * static_cast<float>(pausesThisRun_);
    if (SoundController::inst->GetTimeClip() < at) return false;
    if (!GUIUpStars::inst || !GUIUpStars::inst->btnPause) return false;
    // Counted before the tap, so the next frame does not ask for the same pause again.
    ++pausesThisRun_;
    TapButton(GUIUpStars::inst->btnPause);
    return true;
}

// Forks on purpose, once the run's pauses are over, until the plan's lives are lost.
void AutoRun::SeekForks()
{
    if (!bot_ || !PlayerController::inst) return;
    // Lives lost so far: from 3 lives with 1 left that is 2, and the bot goes on seeking only if
    // the plan asks for more than 2.
    const int lost = GP::countLifeToDie - PlayerController::inst->currentLife;
    bot_->SeekForks(lost < plan_.forksToTake && pausesThisRun_ >= PausesPlanned());
}

// Called after a frame that Tick let continue. Windows go first, because a tap meant for a prompt
// beneath them would be wrong while they are open.
void AutoRun::PressPrompts()
{
    SeekForks();
    if (AnswerWindows() || !bot_) return;
    bool startPrompt = GUIStartModal::inst && GUIStartModal::inst->isFingerShow;
    bool tapPrompt = GameView::inst && GameView::inst->textTapInteractable();
    if (!startPrompt && !tapPrompt) {
        promptDelay_ = 0;
        return;
    }
    // The prompt must stay up for 12 frames in a row; the count drops to zero as soon as none is
    // showing.
    if (++promptDelay_ < kPromptReaction) return;
    promptDelay_ = 0;
    if (startPrompt) {
        // A quarter of the way up is also the height at which AutoPlayer steers.
        bot_->Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.25f});
    } else if (auto at = ButtonOnScreen(GameView::inst ? GameView::inst->TextTapButton.get() : nullptr)) {
        bot_->Tap(*at);
    }
}

// Sets the scene up before a song starts. In a run by hand bot_ stays null, which is why the other
// methods test it before tapping.
bool AutoRun::Prepare()
{
    input_ = std::make_unique<engine::InputDriver>(engine::Engine::Current());
    if (!options_.byHand) {
        bot_ = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        // Awake gives a bot without a brain a default one; this puts in the wanted skill and seed.
        bot_->Setup(options_.skill, options_.seed);
    }
    if (SpawnerController::inst) SpawnerController::inst->placeLateSpawnOnBeat = options_.beatFix;
    if (SoundController::inst) SoundController::inst->leadInForEarlyNotes = options_.leadIn;
    if (!WaitForCatalogue()) {
        report_.error = "the song list did not load";
        return false;
    }
    // The bot knows to keep its finger down: the first launch's lesson is not for it.
    if (TutorialController::inst) TutorialController::inst->needShowTutorial = false;
    Listen(true);
    return true;
}

// Undoes Prepare, however far it got. A quit makes Tick return false, which the waiting loops
// report as errors, such as the play button starting nothing; that text is dropped and the run is
// marked stopped.
void AutoRun::Finish()
{
    Listen(false);
    // The bot leaves with its run, so a later bot in the same scene steers alone.
    if (bot_) engine::Object::Destroy(bot_->gameObject());
    bot_ = nullptr;
    if (!report_.finished && engine::Engine::Current().quitRequested()) {
        // Asked to end: not a failure, whatever the loop that was waiting said.
        report_.error.clear();
        report_.stopped = true;
    }
}

RunReport AutoRun::Play()
{
    // Finish runs even when Prepare fails, so the error report still comes back with the scene
    // tidied.
    if (Prepare()) PlaySong();
    Finish();
    return report_;
}

// Like a player: the big play button once the menu takes taps.
bool AutoRun::StartFromMenu()
{
    engine::Button* play = GUIMainMenu::inst ? GUIMainMenu::inst->btnBigPlay : nullptr;
    for (int wait = 0; !(MainLogic::inst && MainLogic::inst->isPlayGame); ++wait) {
        // Taps on passes 11, 23, 35 and so on until play begins, so a tap that had no effect is
        // repeated. By hand the taps do nothing and the loop waits for the player.
        if (play && play->IsInteractable() && wait % kPromptReaction == kPromptReaction - 1) TapButton(play);
        if (!Tick()) {
            report_.error = "the big play button started nothing";
            return false;
        }
    }
    return true;
}

// An empty song option goes through the menu as a player would; a named song is checked,
// downloaded if needed and started directly.
void AutoRun::PlaySong()
{
    std::string id = options_.song.empty() ? PlayerInfoManager::inst->GetLastSong() : options_.song;
    report_.song = id;
    ArrivalLog::Clear();
    if (options_.song.empty()) {
        if (!StartFromMenu()) return;
        // By hand any card may have been picked.
        if (options_.byHand && SoundController::inst) report_.song = SoundController::inst->currentNameTracks;
    } else {
        if (!EnsureAvailable(id)) return;
        // An empty answer means the song can be played.
        if (const std::string why = PlayableSong::WhyNot(id); !why.empty()) {
            report_.error = why;
            return;
        }
        GUIMainMenu::inst->PlaySong(id);
    }
    // The first run is already under way, so a replay is started just before the later ones. A run
    // without a result ends the series.
    for (int run = 0; run < options_.runs; ++run) {
        if (run > 0) StartReplay();
        if (!PlayOneRun()) break;
    }
    Collect(report_);
    report_.finished = resultShown_;
    // A more exact error, set earlier, is kept.
    if (!resultShown_ && report_.error.empty()) report_.error = "the run did not reach the result";
}

// Clears the figures but keeps the settings. The ad and reward totals are noted so that Collect
// can subtract them: 5 at the start and 7 at the end give 2 for this report.
void AutoRun::StartReport()
{
    const RunReport kept = report_;
    report_ = RunReport{};
    report_.fps = kept.fps;
    report_.skill = kept.skill;
    report_.beat_fix = kept.beat_fix;
    report_.report_windows = kept.report_windows;
    report_.lead_in = kept.lead_in;
    if (auto* ads = Quorvex::Utils::AdHelper::instance) adsMark_ = ads->adsShown();
    rewardsMark_ = AdsController::Single()->rewardsPaid();
}

// The caller must have started the song. Its name is taken from SoundController, so that
// OnTrackUnavailable recognises it.
bool AutoRun::PlayStarted(const RunPlan& plan)
{
    plan_ = plan;
    report_.song = SoundController::inst ? SoundController::inst->currentNameTracks : std::string();
    ArrivalLog::Clear();
    return PlayOneRun();
}

// Leaves the bot and the handlers in place; Finish removes them.
RunReport AutoRun::EndReport()
{
    Collect(report_);
    report_.finished = resultShown_;
    if (!resultShown_ && report_.error.empty()) report_.error = "the run did not reach the result";
    return report_;
}

// Plays until the result shows; false when the song could not be played or time ran out.
bool AutoRun::PlayOneRun()
{
    // Both belong to a single run; left over, an old result would end the loop before its first
    // frame.
    resultShown_ = false;
    pausesThisRun_ = 0;
    while (!resultShown_ && !unavailable_ && Tick()) PressPrompts();
    return resultShown_;
}

// What the result window's replay button does; the figures start again from zero.
void AutoRun::StartReplay()
{
    // Catches and misses therefore describe the last run, while results, pauses and answered
    // offers add up over the series.
    report_.caught = report_.missed = 0;
    ArrivalLog::Clear();
    if (MainLogic::inst) MainLogic::inst->EndGame(true);
}

// Reads the final figures from whichever controllers exist; a missing one leaves its figure as it
// was.
void AutoRun::Collect(RunReport& r) const
{
    if (ScoreController::inst) r.score = ScoreController::inst->GetFinalScore();
    if (GUIUpStars::inst) r.stars = GUIUpStars::inst->GetCountShowStars();
    if (TableController::inst) r.money = TableController::inst->GetTotalMoney();
    if (PlayerController::inst) r.forks_hit = GP::countLifeToDie - PlayerController::inst->currentLife;
    if (auto* ads = Quorvex::Utils::AdHelper::instance) r.ads_shown = ads->adsShown() - adsMark_;
    r.rewards_paid = AdsController::Single()->rewardsPaid() - rewardsMark_;
    if (PlayerInfoManager::inst) r.balance_after = PlayerInfoManager::inst->GetMoney();
    if (auto* s = SpawnerController::inst; s && s->spawnerStrategy)
        r.pieces = static_cast<int>(s->spawnerStrategy->GetListEntity().size());
    InfoOneTrack* track = SoundController::inst ? SoundController::inst->GetCurrentInfoOneTrack() : nullptr;
    if (!track) return;
    // The clock starts this far below zero. With a 2 second lead-in, a piece due to spawn at -2.5
    // counts as unreachable and one at -2 does not.
    const float start = -SoundController::inst->GetLeadIn();
    const auto& spawnTimes = track->listTimeAppearForSpawnEntity;
    r.notes_unreachable =
        static_cast<int>(std::count_if(spawnTimes.begin(), spawnTimes.end(), [start](float t) { return t < start; }));
    const auto& notes = track->listTimeAppearFromLibraryQuorvex;
    // Gives the log the planned time of a note by index. The sign is tested before the cast, which
    // would turn -1 into a huge number; an index outside the list yields 0.
    auto errors = ArrivalLog::Errors([&notes](int i) {
        return i >= 0 && static_cast<size_t>(i) < notes.size() ? static_cast<double>(notes[static_cast<size_t>(i)])
                                                               : 0.0;
    });
    r.arrivals = errors.count;
    r.arrival_error_ms_mean = errors.meanMs;
    r.arrival_error_ms_max = errors.maxMs;
}
