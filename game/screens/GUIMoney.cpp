/*
 * Shows the player's balance and slides its block between kShownPos and kHiddenPos. The number is
 * a copy taken by UpdateMoney, so it stays as it was until that method runs again.
 */
#include "game/screens/GUIMoney.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerInfoManager.h"

namespace {
constexpr float kSlide = 0.5f;
}

void GUIMoney::Awake() { inst = this; }

void GUIMoney::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIMoney::StartFromController(bool withAnim)
{
    UpdateMoney();
    if (!viewBlockMoney) return;
    // A slide still under way would otherwise go on and carry the block away from its new place.
    engine::Tweens::Kill(viewBlockMoney);
    if (withAnim)
        engine::DOAnchorPos(viewBlockMoney, kShownPos, kSlide);
    else
        viewBlockMoney->SetAnchoredPosition(kShownPos);
}

void GUIMoney::UpdateMoney()
{
    if (!PlayerInfoManager::inst) return;
    shownMoney = PlayerInfoManager::inst->GetMoney();
    if (money) money->SetText(std::to_string(shownMoney));
}

void GUIMoney::SetActiveViewBlockMoney(bool show)
{
    if (!viewBlockMoney) return;
    engine::Tweens::Kill(viewBlockMoney);
    engine::DOAnchorPos(viewBlockMoney, show ? kShownPos : kHiddenPos, kSlide);
}
