#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector2.h"
#include "game/bot/BotBrain.h"
#include <map>
#include <memory>

// The autoplay player. It looks at the screen (pieces, their kinds and where they
// are), decides with its brain, and moves one finger through the same input a
// player's finger gives. Taps are queued by whoever runs it (start prompt, end prompt).
class AutoPlayer : public engine::MonoBehaviour {
public:
    // How well it plays (0 to 1) and the seed of its own mistakes.
    void Setup(float skill, uint64_t seed);
    void Awake() override;
    void Update() override;

    // A short tap at a screen point (pixels from the bottom-left).
    void Tap(engine::Vector2 screen);
    bool fingerDown() const { return fingerDown_; }
    void SeekForks(bool on) { brain_->SeekForks(on); }

    // What the bot sees now (public for tests and the run report).
    BotView Look();

private:
    void Steer(float worldX);
    void Lift();
    engine::Vector2 ScreenOfWorldX(float worldX) const;

    std::unique_ptr<BotBrain> brain_;
    std::map<int, float> lastY_; // by object id: for the fall speed seen between frames
    bool fingerDown_ = false;
    int tapFrames_ = 0;
    engine::Vector2 fingerAt_;
};
