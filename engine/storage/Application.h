#pragma once

#include "engine/net/NetworkReachability.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps its data and finds its content, plus the few questions
// the game asks the device about the network and the browser.
class Application {
public:
    // The player's data folder: the --data-dir override, else $XDG_DATA_HOME/zestrolla,
    // else ~/.local/share/zestrolla. Created on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The folder the game's content is read from: the --content-dir override, else the
    // ZS_CONTENT_DIR environment variable, else the content folder of the source tree.
    static std::string contentPath();
    static void SetContentPath(std::string path);

    // Built content (songs rendered at build time): ZS_GENERATED_DIR from the environment,
    // else the build tree's folder.
    static std::string generatedContentPath();

    // Headless runs open no browser and no window.
    static bool isHeadless();
    static void SetHeadless(bool headless);

    static NetworkReachability internetReachability();
    // Tests (and the headless runs) can pin the answer; nullopt asks the device again.
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> value);

    // Opens an http or https address in the system browser without going through a shell.
    // Anything else is refused with a log line; headless runs only log the address.
    static bool OpenURL(const std::string& url);

    // Sends the game to the background (the window is minimised); the game keeps running.
    // Headless there is nothing to hide: the request is counted and logged.
    static void MoveToBackground();
    static int backgroundRequests();
    // The window's way of hiding itself, set while a window is open.
    static void SetBackgroundHandler(std::function<void()> handler);
};

} // namespace engine
