#pragma once
#include "game/ads/AdEventParams.h"
#include <string>

namespace Quorvex::Utils {

// Where each ad event goes besides the manager's own notification: the analytics dispatcher
// (every service but attribution) and, for the counted events, the user-property counter of
// the same name.
class AdAnalytics {
public:
    static void Report(const std::string& name, const AdEventParams* params);
};

} // namespace Quorvex::Utils
