#pragma once
#include "game/screens/ModalWindow.h"

// Says the balance does not reach the price; both buttons only close it.
class GUINotMoney : public ModalWindow {
public:
    static inline GUINotMoney* inst = nullptr;

    void SetActiveViewBlock(bool show);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
