#pragma once
#include "engine/scene/MonoBehaviour.h"

// The money display.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIMoney : public engine::MonoBehaviour {
public:
    static inline GUIMoney* inst = nullptr;

    void StartFromController(bool withAnim);

    void Awake() override;
    void OnDestroy() override;
};
