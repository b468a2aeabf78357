#pragma once
#include "game/bot/BotView.h"
#include <cstdint>
#include <optional>

// Decides where the finger goes: under the next piece, away from forks.
// Skill 1 reacts at once and aims true; lower skill reacts later and aims worse.
class BotBrain {
public:
    BotBrain(float skill, uint64_t seed);

    // The plate x to steer to this frame, or nothing to keep the finger still.
    std::optional<float> Decide(const BotView& view, float deltaTime);
    // On purpose into forks: the stack goes under the next fork instead of the food.
    void SeekForks(bool on) { seekForks_ = on; }

    // Forks closer than this to the stack's line are dodged.
    static constexpr float forkDanger = 60.f;
    // Pieces further than this from the stack (in seconds of fall) are not yet worth chasing.
    static constexpr float lookAhead = 1.2f;
    // A move decided this frame reaches the plate in the next one: forks are dodged at least
    // this many frames of fall ahead, so long frames on a busy machine never come too late.
    static constexpr float dodgeFrames = 3.f;

private:
    struct Target {
        float x;
        float eta;
    };
    std::optional<Target> NextFood(const BotView& view) const;
    std::optional<float> NextFork(const BotView& view) const;
    float DodgeForks(const BotView& view, float x, float foodEta, float deltaTime) const;
    float Noise();

    float skill_;
    uint64_t state_;
    float reactionLeft_ = 0.f;
    float aimError_ = 0.f;
    std::optional<float> lastTargetX_;
    bool seekForks_ = false;
};
