#pragma once

// The haptic patterns the game plays.
enum class HapticList {
    NotificationSuccess = 0,
    NotificationWarning = 1,
    NotificationError = 2,
    ImpactLight = 3,
    ImpactMedium = 4,
    ImpactHeavy = 5,
    Selection = 6,
    ImpactHeavyWithoutVibro = 7,
};
