#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One local notification as the game asks for it.
struct NotificationRequest {
    int id = 0;
    long long delayMs = 0;
    std::string title;
    std::string message;
    std::string ticker;
    std::string smallIcon;
    float smallIconColor[4] = {1.f, 1.f, 1.f, 1.f};
    std::string largeIcon;
    bool sound = true;
    bool vibration = true;
    bool light = true;
};

// The device's local notifications: scheduled with a delay, cancelled all at once.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // A LocalNotificationService unless a test installed another one.
    static LocalNotifications& Get();
    static void Install(std::unique_ptr<LocalNotifications> service);

    virtual void CancelAll() = 0;
    virtual void SendCustom(const NotificationRequest& request) = 0;
    // Shows the soonest scheduled notification now (a developer's check); false when none is.
    virtual bool FireNext() = 0;
};

// Reminders kept in "reminders.json" in the data folder (so another launch can list them,
// with the wall-clock time each one is due). A reminder that is fired is shown as a desktop
// notification when a notifier program is present, else written to the log.
class LocalNotificationService : public LocalNotifications {
public:
    struct Scheduled {
        NotificationRequest request;
        double dueAt = 0.0; // seconds since the epoch
    };
    static constexpr const char* kFileName = "reminders.json";

    void CancelAll() override;
    void SendCustom(const NotificationRequest& request) override;

    // The reminders of the data folder, soonest first; none when there is no list.
    static std::vector<Scheduled> List(const std::string& dataFolder);
    // Shows the soonest reminder now; false when none is scheduled.
    bool FireNext() override;
    // Shows one notification: the notifier (without a shell) if found on PATH, else a log line.
    static void Show(const NotificationRequest& request);

private:
    static std::string FilePath();
    static void Write(const std::vector<Scheduled>& list);
};

} // namespace engine
