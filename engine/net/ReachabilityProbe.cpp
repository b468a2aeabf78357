/*
 * Walks the system's interface list until one entry proves usable, and reports that as a local
 * area network whatever the kind of interface.
 */
#include "engine/net/ReachabilityProbe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

namespace {

bool IsUsable(const ifaddrs& entry)
{
    // An interface can be listed without an address, so this comes before the family is read.
    if (!entry.ifa_addr) return false;
    const int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    const unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

} // namespace

NetworkReachability ReachabilityProbe::Probe()
{
    ifaddrs* list = nullptr;
    // A failed call counts as no network.
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) found = IsUsable(*entry);
    ::freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace engine
