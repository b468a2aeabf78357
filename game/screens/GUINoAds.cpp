#include "game/screens/GUINoAds.h"

void GUINoAds::Awake()
{
    inst = this;
    HideAtStart();
}

void GUINoAds::OnDestroy()
{
    if (inst == this) inst = nullptr;
}
