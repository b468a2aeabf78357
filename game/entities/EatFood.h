#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include <cstdint>

// A sandwich delivered to a table plate: how many pieces it was planned with and
// got, and what eating it pays.
class EatFood : public engine::MonoBehaviour {
public:
    static constexpr int32_t kBonusForFullSandwich = 10;

    int32_t needFood = 0;
    int32_t currentFood = 0;
    engine::Ref<engine::Transform> food;
    engine::Ref<engine::Transform> lastFood;
    int32_t foolMoneyForSandwich = 0;
    bool haveBonus = false;
    bool iTaked = false;

    void Setup();
    void Hide();
    void ShowMoney();
    int32_t CalculationMoneyForThisSandwich() const;
};
