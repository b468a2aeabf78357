#pragma once

#include "engine/net/NetworkReachability.h"

namespace engine {

// Asks the operating system whether any network besides loopback is up.
class ReachabilityProbe {
public:
    static NetworkReachability Probe();
};

} // namespace engine
