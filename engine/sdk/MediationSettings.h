#pragma once
#include "engine/sdk/MediationTypes.h"
#include <optional>
#include <string>

namespace engine {

// How the simulated ad network behaves: how often it fills, how long loads and shows
// take, which errors it answers with, and how the viewer treats a shown ad.
struct MediationSettings {
    bool network = true; // false: every load fails as without internet
    double fillRate = 1.0; // share of loads that bring an ad
    double showFailRate = 0.0; // share of shows of a loaded ad that fail
    double interstitialLoadSeconds = 1.0;
    double rewardedLoadSeconds = 2.0;
    double rewardedRetrySeconds = 5.0; // after a rewarded load that brought nothing
    double bannerLoadSeconds = 1.0;
    double openSeconds = 0.2; // from the show call to the ad on screen
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
    double closeButtonSeconds = 3.0;
    // Headless (or when set) the viewer closes the ad this long after it opened;
    // unset, the viewer watches it to the end. In the window the player closes it.
    std::optional<double> viewerClosesAfter;
    bool rewardAfterClose = false; // some networks grant the reward after the close
    bool initFails = false; // starting a unit is refused
    unsigned seed = 1;
    std::string advertiserId = "5e1d0c4a-7f3b-4c2e-9a61-2f8d3b7c9e10";
    MediationError noFill{509, "No ads to show"};
    MediationError noNetwork{520, "No internet connection"};
    MediationError showError{1022, "Show failed: the ad could not be played"};

    // Reads a settings file; keys that are missing keep their defaults. Nothing and an
    // error text when the file cannot be read or a value has the wrong type.
    static std::optional<MediationSettings> Load(const std::string& path, std::string& error);
    static std::optional<MediationSettings> Parse(const std::string& text, std::string& error);
};

} // namespace engine
