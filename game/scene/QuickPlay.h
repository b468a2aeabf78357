#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

// Until the song menu exists, the window plays straight away: once the song list is
// ready the chosen (or last) song starts, and a few seconds after each result the
// same song starts again, as the result window's replay button would.
class QuickPlay : public engine::MonoBehaviour {
public:
    std::string song; // empty: the last song played, or the default one
    float replayDelay = 4.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEnumPlay();
    void OnFinalData() { ++results_; }
    int results_ = 0;
};
