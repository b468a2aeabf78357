#pragma once
#include <cstdint>
#include <string>

namespace Quorvex::Utils {

// What a rewarded video pays for; reported as the ad events' "reward".
enum class RewardType : int32_t { Ruby = 0, Energy = 1, Continue = 2, MultiplyRewards = 3, Custom = 4 };

// The member's name; the empty text for a value outside the list.
std::string ConvertTypeReward(RewardType type);

} // namespace Quorvex::Utils
