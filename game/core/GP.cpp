/*
 * Reads two tuning values from the theme held by the current Helper; without one it logs an error
 * and a default theme gives 0 and 10.
 */
#include "game/core/GP.h"
#include "engine/log/Debug.h"
#include "game/screens/Helper.h"

namespace {
const FoodInfoInTypeTheme& CurrentTheme()
{
    static const FoodInfoInTypeTheme none;
    if (Helper::inst) return Helper::inst->currentFoodInfoInTypeTheme;
    engine::Debug::LogError("GP: no Helper holds the current theme");
    return none;
}
} // namespace

float GP::heightFood() { return static_cast<float>(CurrentTheme().heightFood); }

float GP::deltaRandomForX() { return static_cast<float>(CurrentTheme().deltaXMax); }
