/*
 * Keeps a fixed table of reminders and turns each entry into a notification request when the
 * application pauses. Each change of the pause state first clears what is scheduled, so at most
 * one set made by pausing is waiting.
 */
#include "game/services/PushNotification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include <random>

// Delays are in milliseconds from scheduling: one hour, then one, three and seven days (259200000
// / 86400000 = 3). They run from soonest to latest.
const std::array<PushNotification::Reminder, 4> PushNotification::kReminders{{
    {3600000LL, "Hm\u2026 Smells good!", "Come and check what we are cooking today!"},
    {86400000LL, "Hungry?", "Listen to the beats and prepare something delicious!"},
    {259200000LL, "Love this music?", "Let\u2019s listen to this song once again!"},
    {604800000LL, "A hamburger? Or a sushi?", "Come back and simply take your plate!"},
}};

void PushNotification::Start()
{
    engine::SceneManager::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

// The ids come from a stream of their own, so that leaving the game never changes the
// game's own random draws.
int PushNotification::NewId()
{
    // Seeded once, on the first call, and kept for later ids.
    static std::mt19937 draws{std::random_device{}()};
    // Both bounds are inclusive, so an id is never negative and stays below the largest 32-bit
    // int.
    return std::uniform_int_distribution<int>(0, 2147483646)(draws);
}

engine::NotificationRequest PushNotification::RequestFor(const Reminder& reminder, int id)
{
    engine::NotificationRequest r;
    r.id = id;
    r.delayMs = reminder.delayMs;
    r.title = reminder.title;
    r.message = reminder.text;
    r.ticker = "Ticker";
    r.smallIcon = "clock";
    r.smallIconColor[0] = 0.9137255f;
    r.smallIconColor[1] = 0.5686275f;
    r.smallIconColor[2] = 0.20392157f;
    r.smallIconColor[3] = 1.f;
    r.largeIcon = "main_icon";
    r.sound = r.vibration = r.light = true;
    return r;
}

void PushNotification::OnApplicationPause(bool paused)
{
    // Cancelling on pause as well as on return keeps a repeated pause from adding a second set to
    // the first.
    engine::LocalNotifications::Get().CancelAll();
    if (paused) Schedule();
}

void PushNotification::Schedule()
{
    for (const auto& reminder : kReminders) engine::LocalNotifications::Get().SendCustom(RequestFor(reminder, NewId()));
}

void PushNotification::FireReminderNow()
{
    auto& notifications = engine::LocalNotifications::Get();
    // False is taken to mean that nothing was waiting, so a set is scheduled and the call
    // repeated. What remains of that set stays scheduled until the next pause or return cancels
    // it.
    if (notifications.FireNext()) return;
    Schedule();
    notifications.FireNext();
}
