#pragma once
#include "engine/input/InputDriver.h"
#include "engine/scene/Vector2.h"
#include "game/bot/NoticeAnswers.h"
#include "game/bot/RunPlan.h"
#include "game/bot/RunReport.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}
class GUIContinueModal;
class GUIModalPause;

// One whole song played by the bot on a running engine with the main scene loaded:
// the run start, the start prompt, the song with its continue offers and pause, the
// end-of-song show and the eating.
class AutoRun {
public:
    struct Options {
        std::string song; // empty: the last (or default) song
        int fps = 60;
        uint64_t seed = 1;
        float skill = 1.f;
        bool beatFix = true;
        bool leadIn = true;
        double maxSeconds = 600.0; // a run that never ends is reported as such
        int runs = 1; // more than one: each result leads to the replay of the same song
        // How the bot answers the continue offers, in turn (true: watch the video, false:
        // "No thanks"); once used up, every later offer is accepted.
        std::vector<bool> continueAnswers;
        // Pause each run once (after this many seconds of song) and go on from the pause window.
        float pauseAfterSeconds = -1.f;
        // Runs one frame and returns the time it simulated: the window's own paced frame.
        // Unset, each frame is ticked at once with the fixed time 1/fps (headless).
        std::function<float()> frame;
        // The frame above runs the fixed time 1/fps (a replay of a headless run): the game time
        // is counted in frames, as headless.
        bool fixedStep = false;
        // The player's own touches steer (a recorded run by hand): no bot, no taps, the same figures.
        bool byHand = false;
    };

    explicit AutoRun(Options options);
    // One song (--song's, else what the menu's big play button starts), until the result, the
    // time limit or a quit request (the window closed, SIGINT or SIGTERM: the report then says
    // `stopped`).
    RunReport Play();

    // For a session in the menu: the bot's finger and the song list, once; Finish lets go.
    bool Prepare();
    void Finish();
    // A new run's figures start here (frames, windows, ads), in the menu before its card.
    void StartReport();
    // Plays the run that has just been started to its result, following `plan`.
    bool PlayStarted(const RunPlan& plan);
    // This run's figures, as the screen shows them now.
    RunReport EndReport();
    // One frame (the bot also answers notices and waits out ads); false once the run's time is up.
    bool Tick();
    // The bot's finger taps the middle of a button.
    void TapButton(const engine::Button* button);
    // A notice or an ad covers the screen.
    bool covered() const { return notices_.covered(); }
    // A window waits for the outcome of an ad it asked for.
    static bool AdOutcomePending();
    const RunReport& report() const { return report_; }
    RunReport& report() { return report_; }

private:
    void PlaySong();
    bool StartFromMenu();
    bool WaitForCatalogue();
    bool EnsureAvailable(const std::string& id);
    void PressPrompts();
    static std::optional<engine::Vector2> ButtonOnScreen(const engine::Button* button);
    // The continue offer and the pause window, answered like a player, a little after they settle.
    bool AnswerWindows();
    bool PauseOnce();
    int PausesPlanned() const;
    bool AnswerPause(const GUIModalPause& pause);
    bool AnswerOffer(const GUIContinueModal& offer);
    void SeekForks();
    void CountClosedWindows(bool offerOpen, bool pauseOpen);
    void Collect(RunReport& report) const;
    // Counts the run's judgements and hears of its result while it plays.
    void Listen(bool on);
    void OnScore(bool caught);
    void OnGoodText(bool isGood);
    void OnFinalData();
    void OnTrackUnavailable(const std::string& song);
    bool PlayOneRun();
    void StartReplay();

    Options options_;
    RunReport report_;
    bool resultShown_ = false;
    bool unavailable_ = false;
    double pacedSeconds_ = 0.0;
    int promptDelay_ = 0;
    float windowWait_ = 0.f;
    size_t continueAnswered_ = 0;
    int pausesThisRun_ = 0;
    int videoTaps_ = 0; // on the open offer: once refused or not watched, the bot declines
    RunPlan plan_;
    int adsMark_ = 0; // the ad counters when this run's report started
    int rewardsMark_ = 0;
    NoticeAnswers notices_{[this](const engine::Button* b) { TapButton(b); }};
    bool offerWasOpen_ = false;
    bool pauseWasOpen_ = false;
    class AutoPlayer* bot_ = nullptr;
    // Headless, the bot's finger is the only input: applied at each frame's input step.
    std::unique_ptr<engine::InputDriver> input_;
};
