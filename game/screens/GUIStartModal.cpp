#include "game/screens/GUIStartModal.h"

void GUIStartModal::Awake() { inst = this; }

void GUIStartModal::OnDestroy()
{
    if (inst == this) inst = nullptr;
}
