/*
 * Plays a light impact haptic on each pointer press.
 */
#include "game/services/ButtonHaptick.h"
#include "game/services/HapticController.h"

void ButtonHaptick::OnPointerDown(engine::PointerEventData&) { HapticController::UseHaptic(HapticList::ImpactLight); }
