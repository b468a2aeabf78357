#pragma once
#include "engine/scene/MonoBehaviour.h"

// The bar with the song's progress, its stars, the score and the pause button.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIUpStars : public engine::MonoBehaviour {
public:
    static inline GUIUpStars* inst = nullptr;

    void StopFromController();
    void SetActiveBtnPause(bool visible);

    void Awake() override;
    void OnDestroy() override;
};
