#pragma once
#include <optional>
#include <string>

// What the player (or a script) asked for on the command line.
struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    bool help = false;
    bool listReminders = false;
    bool beatFix = true; // --no-beat-fix: late drops keep the first-frame rule alone
    bool houseAds = false; // --house-ads: start the house-ads module for a try
    bool leadIn = true; // --no-lead-in: notes too early for their pieces are skipped
    std::string song;
    int fps = 60;
    bool fpsGiven = false; // the window follows the display's refresh rate unless --fps was given
    uint64_t seed = 1;
    float skill = 1.f;
    std::string report;
    std::string dataDir;
    std::string contentDir;
    std::string contentUrl;
    std::string download;
    std::string screenshot;
    int frames = 0;
    std::string adsConfig; // the ad network's settings file
    std::string tryAd; // "rewarded" or "interstitial": ask for one such ad once the ads are up
    int session = 0; // songs the bot plays in a row from the menu
    std::string record; // the file a run is recorded into
    std::string replay; // the recording to play again headless

    // Parses argv; on a bad flag returns nothing and fills `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
