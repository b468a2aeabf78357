#pragma once
#include "game/screens/ModalWindow.h"

// Asks whether to leave the game; yes sends the game to the background.
class GUIExitGame : public ModalWindow {
public:
    static inline GUIExitGame* inst = nullptr;

    void SetActiveViewBlock(bool show);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
