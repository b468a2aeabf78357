/*
 * Turns the kind of ad into the text sent with events; the spellings are reported data, so
 * changing one splits the statistics.
 */
#include "game/ads/ClickShowAdsType.h"

namespace Quorvex::Utils {

std::string ConvertTypeClick(ClickShowAdsType type)
{
    switch (type) {
    case ClickShowAdsType::IntertitialAds:
        return "Intertitial";
    case ClickShowAdsType::RewardVideoAds:
        return "RewardAds";
    case ClickShowAdsType::NoRewardCallIntertitial:
        return "NoRewardCallIntertitial";
    }
    // Reached only by a number cast to the enum that matches no member; with no default label,
    // compilers can warn about an unhandled new one.
    return "";
}

} // namespace Quorvex::Utils
