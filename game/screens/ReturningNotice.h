#pragma once
#include "game/screens/ModalWindow.h"
#include "game/screens/StateInApplication.h"

// A notice that can open over any screen: it dims the group it is given (the menu's when
// none) and gives the screen state it replaced back when it closes.
class ReturningNotice : public ModalWindow {
public:
    bool iOpen = false;

    void SetActiveViewBlock(bool show, StateInApplication state, engine::CanvasGroup* dimmed);

    void Start() override;

protected:
    explicit ReturningNotice(StateInApplication ownState) : ownState_(ownState) { }

private:
    StateInApplication ownState_;
    StateInApplication returnState_ = StateInApplication::mainMenu;
    engine::Ref<engine::CanvasGroup> dimmed_;
};
