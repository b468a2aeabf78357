#pragma once
#include "engine/sdk/LocalNotifications.h"
#include "game/core/MonoSingleton.h"
#include <array>

// Reminder notifications while the game is in the background: going to the background
// schedules four, coming back cancels them.
class PushNotification : public MonoSingleton<PushNotification> {
public:
    struct Reminder {
        long long delayMs;
        const char* title;
        const char* text;
    };
    static const std::array<Reminder, 4> kReminders;

    bool OnScene = false;

    void Add() { OnScene = true; }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    // Shows the soonest reminder at once (scheduling the set first when none is waiting).
    void FireReminderNow();

    static engine::NotificationRequest RequestFor(const Reminder& reminder, int id);

private:
    static void Schedule();
    static int NewId();
};
