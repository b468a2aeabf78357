/*
 * Shows and hides the question about leaving the game, and moves the back button's state with it:
 * modalExit while it is up, mainMenu once either refusing button has closed it.
 */
#include "game/screens/GUIExitGame.h"
#include "game/screens/AndroidBackButton.h"

void GUIExitGame::Awake()
{
    inst = this;
    HideAtStart();
}

void GUIExitGame::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIExitGame::Start()
{
    Bind(btnClose, [this] { SetActiveViewBlock(false); });
    Bind(btnNo, [this] { SetActiveViewBlock(false); });
    Bind(btnYes, [] { AndroidBackButton::FullExit(); });
}

void GUIExitGame::SetActiveViewBlock(bool show)
{
    AndroidBackButton::SetState(show ? StateInApplication::modalExit : StateInApplication::mainMenu);
    if (show)
        ShowWindow(nullptr);
    else
        HideWindow(nullptr);
}
