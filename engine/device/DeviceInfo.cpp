/*
 * Answers questions about the host machine from POSIX calls, with overrides that win over the real
 * lookups. The overrides live in function-local statics, shared by the whole process and created
 * on first use. The machine description is read once and cached, while the advertising identifier
 * and the address are worked out anew at each request.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/Engine.h"
#include <arpa/inet.h>
#include <cstdlib>
#include <memory>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine {

namespace {
std::optional<std::string>& AdIdOverride()
{
    static std::optional<std::string> id;
    return id;
}

// The outer optional says whether an override is set, the inner one is the answer it gives. An
// empty outer value means the real lookup runs; a set outer with an empty inner pins "no address".
std::optional<std::optional<std::string>>& IpOverride()
{
    static std::optional<std::optional<std::string>> address;
    return address;
}

std::string AdvertisingId()
{
    if (AdIdOverride()) return *AdIdOverride();
    if (const char* env = std::getenv("ZS_ADVERTISING_ID")) return env;
    return "3f0c9a52-6b1e-4d7a-8c2f-5e9b1d4a7c60";
}

DeviceInfo::About ReadAbout()
{
    DeviceInfo::About about;
    utsname u{};
    // If uname fails, the model, device name and operating system stay empty.
    if (uname(&u) == 0) {
        about.model = u.machine;
        about.deviceName = u.nodename;
        about.operatingSystem = std::string(u.sysname) + " " + u.release;
    }
    return about;
}
} // namespace

const DeviceInfo::About& DeviceInfo::about()
{
    static const About about = ReadAbout();
    return about;
}

void DeviceInfo::RequestAdvertisingIdentifier(AdvertisingIdAnswer answer)
{
    // Read at the time of the request, so an override set before the answer arrives does not
    // change it.
    const std::string id = AdvertisingId();
    // With no engine there is no frame to wait for, so the answer is called before this returns.
    if (!Engine::Exists()) return answer(id, !id.empty(), "");
    // Answered like the platform does: later, on the main thread (the next frame).
    Engine* engine = &Engine::Current();
    // The hook's number is known only after AddFrameHook returns, yet the lambda needs it to
    // remove itself. Both share this cell, which is filled in before the hook runs on a later
    // frame.
    auto hook = std::make_shared<int>(0);
    *hook = engine->AddFrameHook(FramePhase::Input, [engine, hook, answer, id](float) {
        engine->RemoveFrameHook(*hook);
        answer(id, !id.empty(), "");
    });
}

void DeviceInfo::SetAdvertisingIdOverride(std::optional<std::string> id) { AdIdOverride() = std::move(id); }

std::optional<std::string> DeviceInfo::LocalIPv4Address()
{
    if (IpOverride()) return *IpOverride();
    char host[256] = {};
    // One byte less than the zeroed buffer, so a name cut to fit still ends in a null.
    if (gethostname(host, sizeof host - 1) != 0) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    char text[INET_ADDRSTRLEN] = {};
    // The AF_INET hint admits only IPv4 results, which makes this cast valid. Only the first is
    // used, and it can be a loopback address if the host name maps to one.
    const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    std::optional<std::string> address;
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) address = text;
    freeaddrinfo(found);
    return address;
}

void DeviceInfo::SetLocalIPv4Override(std::optional<std::optional<std::string>> address)
{
    IpOverride() = std::move(address);
}

} // namespace engine
