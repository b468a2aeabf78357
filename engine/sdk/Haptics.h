#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HapticNotification { Success, Warning, Error };
enum class HapticImpact { Light, Medium, Heavy };

// The device's haptic feedback: notification, impact and selection patterns where the
// device has rich haptics, plain vibration everywhere.
class Haptics {
public:
    virtual ~Haptics() = default;
    // A LocalHaptics unless a test installed another one.
    static Haptics& Get();
    static void Install(std::unique_ptr<Haptics> haptics);

    virtual bool SupportsRich() const = 0;
    virtual void Notification(HapticNotification kind) = 0;
    virtual void Impact(HapticImpact kind) = 0;
    virtual void Selection() = 0;
    virtual void Vibrate() = 0;
};

// Keeps every pattern it plays (names such as "impact light", "vibrate") and hands each to
// the rumble, which the desktop points at a connected game controller.
class LocalHaptics : public Haptics {
public:
    // strength 0..1, length in milliseconds
    using Rumble = std::function<void(float strength, int milliseconds)>;

    explicit LocalHaptics(bool rich = true) : rich_(rich) { }
    static void SetRumble(Rumble rumble);

    bool SupportsRich() const override { return rich_; }
    void Notification(HapticNotification kind) override;
    void Impact(HapticImpact kind) override;
    void Selection() override;
    void Vibrate() override;

    const std::vector<std::string>& played() const { return played_; }

private:
    void Play(const std::string& pattern, float strength, int milliseconds);

    bool rich_;
    std::vector<std::string> played_;
};

} // namespace engine
