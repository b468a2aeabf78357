/*
 * Turns a pattern into a device call, choosing between the rich haptics interface and a plain
 * vibration after checking the player's option.
 */
#include "game/services/HapticController.h"
#include "engine/sdk/Haptics.h"
#include "game/screens/GUIOptions.h"

using engine::HapticImpact;
using engine::HapticNotification;

void HapticController::UseHaptic(HapticList feedback)
{
    if (!GUIOptions::isEnableHaptic) return;
    if (engine::Haptics::Get().SupportsRich()) {
        PlayRich(feedback);
        return;
    }
    // ImpactHeavyWithoutVibro is left out on purpose of its own value: it stays silent here, where
    // ImpactHeavy vibrates.
    if (feedback == HapticList::ImpactHeavy || feedback == HapticList::NotificationError)
        engine::Haptics::Get().Vibrate();
}

void HapticController::PlayRich(HapticList feedback)
{
    auto& haptics = engine::Haptics::Get();
    // There is no default case, so a number outside the enum plays nothing, and a new pattern
    // needs its own case here.
    switch (feedback) {
    case HapticList::NotificationSuccess:
        return haptics.Notification(HapticNotification::Success);
    case HapticList::NotificationWarning:
        return haptics.Notification(HapticNotification::Warning);
    case HapticList::NotificationError:
        return haptics.Notification(HapticNotification::Error);
    case HapticList::ImpactLight:
        return haptics.Impact(HapticImpact::Light);
    case HapticList::ImpactMedium:
        return haptics.Impact(HapticImpact::Medium);
    // Both heavy patterns feel the same on rich devices; they differ only in the fallback in
    // UseHaptic.
    case HapticList::ImpactHeavy:
    case HapticList::ImpactHeavyWithoutVibro:
        return haptics.Impact(HapticImpact::Heavy);
    case HapticList::Selection:
        return haptics.Selection();
    }
}
