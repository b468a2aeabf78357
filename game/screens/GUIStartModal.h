#pragma once
#include "engine/scene/MonoBehaviour.h"

// The start prompt that waits for the player's finger.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIStartModal : public engine::MonoBehaviour {
public:
    static inline GUIStartModal* inst = nullptr;
    bool isFingerShow = false;

    void Awake() override;
    void OnDestroy() override;
};
