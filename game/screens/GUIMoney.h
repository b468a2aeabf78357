#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <cstdint>

// The money display.
// Grows with the run: for now it only offers the calls other controllers make.
class GUIMoney : public engine::MonoBehaviour {
public:
    static inline GUIMoney* inst = nullptr;

    // The balance the display shows.
    int32_t shownMoney = 0;

    void StartFromController(bool withAnim);
    // Shows the stored balance.
    void UpdateMoney();

    void Awake() override;
    void OnDestroy() override;
};
