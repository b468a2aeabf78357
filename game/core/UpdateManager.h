#pragma once
#include "game/core/FrameSlots.h"
#include "game/core/MonoSingleton.h"

// The one per-frame call of controllers and entities: they subscribe to their slot of
// UpdateThis (`UpdateThis[FrameSlot::plate].Add(...)`).
class UpdateManager : public MonoSingleton<UpdateManager> {
public:
    static inline FrameSlots UpdateThis;
    static inline bool onScene_ = false;

    void Reset();
    // The start scene makes sure a dispatcher exists and starts from an empty list.
    static void CheckOnScreen();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
