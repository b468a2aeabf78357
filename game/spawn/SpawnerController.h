#pragma once
#include "engine/scene/MonoBehaviour.h"

// Drops the falling entities of a run through the strategy of the game type.
// Grows with the run: for now it only offers the calls other controllers make.
class SpawnerController : public engine::MonoBehaviour {
public:
    static inline SpawnerController* inst = nullptr;

    void HardStopSpawn();
    void Resets();

    void Awake() override;
    void OnDestroy() override;
};
