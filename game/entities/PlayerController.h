#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <cstdint>

// The player's lives in a run: a fork hit pauses for the continue offer while lives
// remain and ends the run after an interstitial once they are gone.
class PlayerController : public engine::MonoBehaviour {
public:
    static inline PlayerController* inst = nullptr;

    int32_t maxScore = 0;
    int32_t currentLife = 0;

    void Awake() override;
    void OnDestroy() override;

    void Resets();
    void SetMaxScore(int32_t value) { maxScore = value; }
    void TowerAddFood();
    void TowerTochedFork();
    void EndAds(bool status);
    void SetDefaultLife() { }
};
