#pragma once
#include "engine/scene/MonoBehaviour.h"

// The first-launch tutorial: during the first run after the first launch, lifting the
// finger pauses the run and brings the prompt back, which goes on at the next touch.
class TutorialController : public engine::MonoBehaviour {
public:
    static inline TutorialController* inst = nullptr;

    bool needShowTutorial = false;
    bool flagFirstRunGame = false;

    // At launch: the tutorial is offered once, on the first launch only.
    void StartFromController();
    void ClearTutorKey();
    void NotHaveFinger();
    void UpdateFromManager();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool FingerHeld();
};
