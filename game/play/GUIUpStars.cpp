#include "game/play/GUIUpStars.h"

void GUIUpStars::Awake() { inst = this; }

void GUIUpStars::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIUpStars::StopFromController() {}

void GUIUpStars::SetActiveBtnPause(bool visible) { (void)visible; }
