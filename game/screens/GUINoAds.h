/*
 * Opens itself when the no-video event arrives, passing on the state and the dimmed group it was
 * given; it listens only while enabled.
 */
#pragma once
#include "game/screens/ReturningNotice.h"

class AdsController;

// Says no video is there to watch right now.
class GUINoAds : public ReturningNotice {
public:
    static inline GUINoAds* inst = nullptr;

    GUINoAds() : ReturningNotice(StateInApplication::mobalNoAds) { }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNoVideo(StateInApplication state, engine::CanvasGroup* dimmed);
    engine::Ref<AdsController> ads_;
};
