#pragma once
#include <cstdint>
#include <string>

namespace Quorvex::Utils {

// Why an ad is on screen: an interstitial the game asked for, a rewarded video, or an
// interstitial standing in for a rewarded video that could not be shown. Reported as "ClickType".
enum class ClickShowAdsType : int32_t { IntertitialAds = 0, RewardVideoAds = 1, NoRewardCallIntertitial = 2 };

// "Intertitial", "RewardAds", "NoRewardCallIntertitial"; the empty text for anything else.
std::string ConvertTypeClick(ClickShowAdsType type);

} // namespace Quorvex::Utils
