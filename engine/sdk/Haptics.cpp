/*
 * Plays haptic feedback by mapping each kind to a name, a strength and a length, which all pass
 * through Play. The service and the rumble callback sit in separate slots, so a rumble can be set
 * before any service exists and outlasts a replaced one.
 */
#include "engine/sdk/Haptics.h"

namespace engine {

namespace {
std::unique_ptr<Haptics>& Slot()
{
    static std::unique_ptr<Haptics> haptics;
    return haptics;
}
LocalHaptics::Rumble& RumbleSlot()
{
    static LocalHaptics::Rumble rumble;
    return rumble;
}
} // namespace

Haptics& Haptics::Get()
{
    if (!Slot()) Slot() = std::make_unique<LocalHaptics>();
    return *Slot();
}

void Haptics::Install(std::unique_ptr<Haptics> haptics) { Slot() = std::move(haptics); }

void LocalHaptics::SetRumble(Rumble rumble) { RumbleSlot() = std::move(rumble); }

void LocalHaptics::Play(const std::string& pattern, float strength, int milliseconds)
{
    // Recorded before the rumble is looked at, so the list also holds patterns played while no
    // rumble was set.
    played_.push_back(pattern);
    if (RumbleSlot()) RumbleSlot()(strength, milliseconds);
}

void LocalHaptics::Notification(HapticNotification kind)
{
    // Strength and length rise together with severity, from 0.5 for 120 ms on success to 1.0 for
    // 220 ms on error.
    switch (kind) {
    case HapticNotification::Success:
        return Play("notification success", 0.5f, 120);
    case HapticNotification::Warning:
        return Play("notification warning", 0.7f, 160);
    case HapticNotification::Error:
        return Play("notification error", 1.f, 220);
    }
}

void LocalHaptics::Impact(HapticImpact kind)
{
    switch (kind) {
    case HapticImpact::Light:
        return Play("impact light", 0.25f, 30);
    case HapticImpact::Medium:
        return Play("impact medium", 0.5f, 45);
    case HapticImpact::Heavy:
        return Play("impact heavy", 1.f, 70);
    }
}

void LocalHaptics::Selection() { Play("selection", 0.15f, 20); }

void LocalHaptics::Vibrate() { Play("vibrate", 1.f, 400); }

} // namespace engine
