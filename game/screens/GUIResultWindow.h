#pragma once
#include "engine/scene/MonoBehaviour.h"

// The result window that closes every run.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIResultWindow : public engine::MonoBehaviour {
public:
    static inline GUIResultWindow* inst = nullptr;

    void SetFinalData();
    void SetActivePanelResultWindow(bool show, bool isHard);

    void Awake() override;
    void OnDestroy() override;
};
