#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

// Reports each run to the analytics and the play-time counters: "song_start" when a run
// begins, "song_end" when its notes are done or it is stopped early, and the seconds played
// in between. It follows the game controller's run flag, so every way a run starts or
// ends is seen once.
class RunAnalytics : public engine::MonoBehaviour {
public:
    void Update() override;

private:
    void RunStarted();
    void RunEnded();

    bool running_ = false;
    std::string song_;
};
