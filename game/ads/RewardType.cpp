/*
 * Turns a reward into the text reported with video events; a new reward needs its own case here.
 */
#include "game/ads/RewardType.h"

namespace Quorvex::Utils {

std::string ConvertTypeReward(RewardType type)
{
    switch (type) {
    case RewardType::Ruby:
        return "Ruby";
    case RewardType::Energy:
        return "Energy";
    case RewardType::Continue:
        return "Continue";
    case RewardType::MultiplyRewards:
        return "MultiplyRewards";
    case RewardType::Custom:
        return "Custom";
    }
    // Reached only by a value cast from outside the enum, such as 5.
    return "";
}

} // namespace Quorvex::Utils
