/*
 * Answers where data and content live, and passes network, browser and background requests on to
 * their helpers. The settings sit in one ApplicationState reached through State(), so a setter
 * takes effect from the next call that reads its value. Where a folder has an override, it wins
 * over the environment, and the environment wins over the built-in folder.
 */
#include "engine/storage/Application.h"

#include "engine/log/Debug.h"
#include "engine/net/ReachabilityProbe.h"
#include "engine/net/UrlOpener.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

struct ApplicationState {
    std::string dataPathOverride;
    std::string contentPathOverride;
    bool headless = false;
    std::optional<NetworkReachability> reachabilityOverride;
    std::string unusableDataPath; // reported once, not on every write
    std::function<void()> toBackground;
    int backgroundRequests = 0;
};

// Built on the first call, so other static objects can already use it while they are being set up.
ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// A variable that is set but empty counts as not set.
std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return (value && *value) ? std::string(value) : fallback;
}

// With XDG_DATA_HOME=/data the folder lies directly in /data. With neither that nor HOME set it
// lies under ./.local/share, relative to the working directory.
std::string DefaultDataPath()
{
    const std::string xdg = EnvOr("XDG_DATA_HOME", "");
    if (!xdg.empty()) return xdg + "/zestrolla";
    return EnvOr("HOME", ".") + "/.local/share/zestrolla";
}

} // namespace

std::string Application::persistentDataPath()
{
    ApplicationState& state = State();
    std::string path = state.dataPathOverride.empty() ? DefaultDataPath() : state.dataPathOverride;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The path is returned even when it cannot be created. Only the last failing path is
    // remembered, so a different one is reported anew.
    if (ec && state.unusableDataPath != path) {
        state.unusableDataPath = path;
        Debug::LogError("Application: cannot create the data folder " + path + ": " + ec.message());
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) { State().dataPathOverride = std::move(path); }

std::string Application::contentPath()
{
    const ApplicationState& state = State();
    if (!state.contentPathOverride.empty()) return state.contentPathOverride;
    return EnvOr("ZS_CONTENT_DIR", ZS_CONTENT_DIR);
}

void Application::SetContentPath(std::string path) { State().contentPathOverride = std::move(path); }

std::string Application::generatedContentPath() { return EnvOr("ZS_GENERATED_DIR", ZS_GENERATED_DIR); }

bool Application::isHeadless() { return State().headless; }

void Application::SetHeadless(bool headless) { State().headless = headless; }

NetworkReachability Application::internetReachability()
{
    const auto& forced = State().reachabilityOverride;
    // With an override in place the probe is not run at all.
    return forced ? *forced : ReachabilityProbe::Probe();
}

void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> value)
{
    State().reachabilityOverride = value;
}

bool Application::OpenURL(const std::string& url)
{
    // Checked before the headless branch, so a headless run refuses the same addresses as one with
    // a window.
    if (!UrlOpener::IsOpenable(url)) {
        Debug::LogWarning("Application.OpenURL: refused, only http and https addresses open: " + url);
        return false;
    }
    if (isHeadless()) {
        Debug::Log("Application.OpenURL: " + url);
        return true;
    }
    if (!UrlOpener::Launch(url)) {
        Debug::LogWarning("Application.OpenURL: could not start the browser for " + url);
        return false;
    }
    return true;
}

void Application::MoveToBackground()
{
    ++State().backgroundRequests;
    Debug::Log("Application: sent to the background");
    // Without a handler the request still counts, since the counter went up first.
    if (State().toBackground) State().toBackground();
}

int Application::backgroundRequests() { return State().backgroundRequests; }

void Application::SetBackgroundHandler(std::function<void()> handler) { State().toBackground = std::move(handler); }

} // namespace engine
