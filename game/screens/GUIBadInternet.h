#pragma once
#include "game/screens/ReturningNotice.h"

// Says there is no network; asked before anything that needs one.
class GUIBadInternet : public ReturningNotice {
public:
    static inline GUIBadInternet* inst = nullptr;

    GUIBadInternet() : ReturningNotice(StateInApplication::modalNotInternet) { }

    // True when some network is reachable; otherwise the refusal sound plays and the notice opens.
    static bool CheckConnection(StateInApplication state, engine::CanvasGroup* dimmed);

    void Awake() override;
    void OnDestroy() override;
};
