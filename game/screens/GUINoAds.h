#pragma once
#include "game/screens/ReturningNotice.h"

// Says no video is there to watch right now.
class GUINoAds : public ReturningNotice {
public:
    static inline GUINoAds* inst = nullptr;

    GUINoAds() : ReturningNotice(StateInApplication::mobalNoAds) { }

    void Awake() override;
    void OnDestroy() override;
};
