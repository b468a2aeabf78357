#include "game/screens/GUIMainMenu.h"

void GUIMainMenu::Awake() { inst = this; }

void GUIMainMenu::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIMainMenu::ReturnToMenu(bool withAnim) { (void)withAnim; }

void GUIMainMenu::ClickBigPlay() {}
