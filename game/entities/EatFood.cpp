/*
 * Squashes a delivered sandwich away and pays for it: Hide starts two sequences side by side, one
 * shrinking the food before it sets iTaked and calls the table's check, the other showing the
 * money meanwhile.
 */
#include "game/entities/EatFood.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/entities/TableController.h"
#include "game/play/ScoreController.h"

using engine::Vector3;

void EatFood::Setup()
{
    if (currentFood == 0) iTaked = true;
}

int32_t EatFood::CalculationMoneyForThisSandwich() const
{
    // Planned 5 and got 5 pays 15; got 4 pays 4.
    return currentFood == needFood ? currentFood + kBonusForFullSandwich : currentFood;
}

void EatFood::Hide()
{
    if (!food) return;
    // The callbacks check this reference because the object may be destroyed before the tweens
    // finish.
    engine::Ref<EatFood> self = this;
    engine::Transform* bottom = food.get();
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(bottom, Vector3{0.85f, 1.2f, 0.85f}, 0.21f))
        .Append(engine::DOScale(bottom, Vector3{1.1f, 0.14f, 1.1f}, 0.22f))
        .Append(engine::DOScale(bottom, Vector3::zero(), 0.08f))
        .OnComplete([self] {
            if (!self) return;
            self->iTaked = true;
            if (TableController::inst) TableController::inst->CheckFood();
        });
    // The shrink takes 0.21 + 0.22 + 0.08 = 0.51 s, so the money appears during the second squash,
    // before iTaked is set.
    engine::Tweens::NewSequence().AppendInterval(0.35f).AppendCallback([self] {
        if (self) self->ShowMoney();
    });
}

void EatFood::ShowMoney()
{
    haveBonus = currentFood == needFood;
    foolMoneyForSandwich = CalculationMoneyForThisSandwich();
    Vector3 at = lastFood ? lastFood->position() : transform()->position();
    at.z += 0.5f;
    if (ScoreController::inst) ScoreController::inst->ShowMoney(foolMoneyForSandwich, at);
}
