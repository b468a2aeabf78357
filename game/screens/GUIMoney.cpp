#include "game/screens/GUIMoney.h"
#include "game/progress/PlayerInfoManager.h"

void GUIMoney::Awake() { inst = this; }

void GUIMoney::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIMoney::StartFromController(bool withAnim)
{
    (void)withAnim;
    UpdateMoney();
}

void GUIMoney::UpdateMoney()
{
    if (PlayerInfoManager::inst) shownMoney = PlayerInfoManager::inst->GetMoney();
}
