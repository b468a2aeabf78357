/*
 * Reads both sizes from the theme Helper holds at the moment of the call; without a Helper it logs
 * an error and answers from a default-constructed theme.
 */
#include "game/screens/CurrentTheme.h"
#include "engine/log/Debug.h"
#include "game/screens/Helper.h"

namespace {
const FoodInfoInTypeTheme& Current()
{
    static const FoodInfoInTypeTheme none;
    if (Helper::inst) return Helper::inst->currentFoodInfoInTypeTheme;
    engine::Debug::LogError("CurrentTheme: no Helper holds the current theme");
    return none;
}
} // namespace

float CurrentTheme::heightFood() { return static_cast<float>(Current().heightFood); }

float CurrentTheme::deltaRandomForX() { return static_cast<float>(Current().deltaXMax); }
