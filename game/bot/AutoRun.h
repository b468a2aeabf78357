#pragma once
#include "engine/input/InputDriver.h"
#include "engine/scene/Vector2.h"
#include "game/bot/RunReport.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One whole song played by the bot on a running engine with the main scene loaded:
// the run start, the start prompt, the song, the end-of-song show and the eating.
class AutoRun {
public:
    struct Options {
        std::string song; // empty: the last (or default) song
        int fps = 60;
        uint64_t seed = 1;
        float skill = 1.f;
        bool beatFix = true;
        double maxSeconds = 600.0; // a run that never ends is reported as such
        int runs = 1; // more than one: each result leads to the replay of the same song
    };

    explicit AutoRun(Options options);
    RunReport Play();

private:
    bool WaitForCatalogue();
    bool EnsureAvailable(const std::string& id);
    bool Tick();
    void PressPrompts();
    static std::optional<engine::Vector2> PromptOnScreen();
    void Collect(RunReport& report) const;
    void CountJudgements();
    bool PlayOneRun();
    void StartReplay();

    Options options_;
    RunReport report_;
    bool resultShown_ = false;
    int promptDelay_ = 0;
    class AutoPlayer* bot_ = nullptr;
    // Headless, the bot's finger is the only input: applied at each frame's input step.
    std::unique_ptr<engine::InputDriver> input_;
};
