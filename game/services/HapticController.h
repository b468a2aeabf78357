#pragma once
#include "game/services/HapticList.h"

// Plays a haptic pattern when the player has haptics on. Devices without rich haptics only
// vibrate, and only for a heavy impact or an error.
class HapticController {
public:
    static void UseHaptic(HapticList feedback);

private:
    static void PlayRich(HapticList feedback);
};
