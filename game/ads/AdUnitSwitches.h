#pragma once

namespace Quorvex::Utils {

// The two ad switches of the settings: start the banner unit, and start the rewarded-video
// unit about two seconds after the others (after the first interstitial load).
struct AdUnitSwitches {
    bool is_banner_active = true;
    bool is_intertitial_reward_active = true;
};

} // namespace Quorvex::Utils
