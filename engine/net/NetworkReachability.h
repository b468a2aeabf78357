/*
 * Names the kinds of network connection a reachability check can report.
 */
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

} // namespace engine
