#pragma once
#include <stdexcept>
#include <string>

namespace engine {

enum class AdUnit { Interstitial, RewardedVideo, Banner };

// What the ad network answers when it cannot load or show.
struct MediationError {
    int code = 0;
    std::string description;
};

// The reward a rewarded placement grants.
struct RewardPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
};

enum class BannerEdge { Top, Bottom };

struct BannerRequest {
    int width = 0;
    int height = 0;
    BannerEdge edge = BannerEdge::Bottom;
    std::string placement;
};

// The ad on screen: what kind, how long it runs and when its close button appears.
struct ShownAd {
    AdUnit unit = AdUnit::Interstitial;
    double openedAt = 0.0;
    double length = 0.0;
    double closeButtonAfter = 0.0;
    bool ended = false;

    double Elapsed(double now) const { return now - openedAt; }
    double Remaining(double now) const { return length > Elapsed(now) ? length - Elapsed(now) : 0.0; }
    bool CanClose(double now) const { return Elapsed(now) >= closeButtonAfter; }
};

// A call the ad service refuses.
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
