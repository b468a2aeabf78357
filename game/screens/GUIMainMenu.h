#pragma once
#include "engine/scene/MonoBehaviour.h"

// The main menu with the song cards and the big play button.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIMainMenu : public engine::MonoBehaviour {
public:
    static inline GUIMainMenu* inst = nullptr;

    void ReturnToMenu(bool withAnim);
    // The big play button pressed by code: the replay after a result.
    void ClickBigPlay();

    void Awake() override;
    void OnDestroy() override;
};
