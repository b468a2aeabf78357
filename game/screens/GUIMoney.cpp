#include "game/screens/GUIMoney.h"

void GUIMoney::Awake() { inst = this; }

void GUIMoney::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIMoney::StartFromController(bool withAnim) { (void)withAnim; }
