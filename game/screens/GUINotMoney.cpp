/*
 * Shows and hides the notice about too little money, and moves the back button's state with it:
 * modalNotMoney while it is up, mainMenu after either button closes it.
 */
#include "game/screens/GUINotMoney.h"
#include "game/screens/AndroidBackButton.h"

void GUINotMoney::Awake()
{
    inst = this;
    HideAtStart();
}

void GUINotMoney::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUINotMoney::Start()
{
    Bind(btnClose, [this] { SetActiveViewBlock(false); });
    Bind(btnYes, [this] { SetActiveViewBlock(false); });
}

void GUINotMoney::SetActiveViewBlock(bool show)
{
    AndroidBackButton::SetState(show ? StateInApplication::modalNotMoney : StateInApplication::mainMenu);
    if (show)
        ShowWindow(nullptr);
    else
        HideWindow(nullptr);
}
