#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What the game may ask about the device and the app. On the desktop the advertising
// identifier is a local stand-in (ZS_ADVERTISING_ID, else a fixed made-up one); tests pin it.
class DeviceInfo {
public:
    struct About {
        std::string appIdentifier = "com.zestrolla.game";
        std::string version = "1.0.0";
        std::string productName = "Zestrolla";
        std::string model;
        std::string deviceName;
        std::string deviceType = "Desktop";
        std::string operatingSystem;
        std::string systemLanguage = "English";
    };
    static const About& about();

    // The identifier comes on the main thread a frame later: (identifier, tracking on, error).
    using AdvertisingIdAnswer = std::function<void(const std::string&, bool, const std::string&)>;
    static void RequestAdvertisingIdentifier(AdvertisingIdAnswer answer);
    static void SetAdvertisingIdOverride(std::optional<std::string> id);

    // The first IPv4 address the device's own host name resolves to; nothing when it has none.
    static std::optional<std::string> LocalIPv4Address();
    // Tests: pin the answer (an empty optional inside means "no IPv4 address").
    static void SetLocalIPv4Override(std::optional<std::optional<std::string>> address);
};

} // namespace engine
