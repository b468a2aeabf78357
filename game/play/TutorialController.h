#pragma once
#include "engine/scene/MonoBehaviour.h"

// The first-launch tutorial: the finger has to stay on the screen.
// Grows with the run: for now it only offers the calls other controllers make.
class TutorialController : public engine::MonoBehaviour {
public:
    static inline TutorialController* inst = nullptr;

    void StartFromController();

    void Awake() override;
    void OnDestroy() override;
};
