/*
 * Opens and closes the notice while switching the back button between the notice's own state and
 * the remembered one.
 */
#include "game/screens/ReturningNotice.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/AndroidBackButton.h"

void ReturningNotice::Start()
{
    Bind(btnClose, [this] { SetActiveViewBlock(false, returnState_, dimmed_.get()); });
    Bind(btnYes, [this] { SetActiveViewBlock(false, returnState_, dimmed_.get()); });
}

void ReturningNotice::SetActiveViewBlock(bool show, StateInApplication state, engine::CanvasGroup* dimmed)
{
    if (show) {
        returnState_ = state;
        dimmed_ = dimmed;
        iOpen = true;
        AndroidBackButton::SetState(ownState_);
        ShowWindow(dimmed);
        return;
    }
    iOpen = false;
    // Closing goes by the state and group kept at opening; the state and dimmed arguments are
    // ignored.
    AndroidBackButton::SetState(returnState_);
    HideWindow(dimmed_.get());
}
