#pragma once
#include "engine/scene/MonoBehaviour.h"

// Moves the background between the menu, game and final-show framings and shows the tap prompt.
// Grows with the run: for now it only offers the calls other controllers make.
class GameView : public engine::MonoBehaviour {
public:
    static inline GameView* inst = nullptr;

    void MoveBackgroundMenuPos();
    void MoveBackgroundFinalShowPos();
    void ShowTextTap();
    void HiddenTextTap();

    void Awake() override;
    void OnDestroy() override;
};
