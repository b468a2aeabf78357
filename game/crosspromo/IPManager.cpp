/*
 * Turns the engine's optional local IPv4 lookup into a plain string or an exception.
 */
#include "game/crosspromo/IPManager.h"
#include "engine/device/DeviceInfo.h"
#include <stdexcept>

namespace Quorvex::CrossPromotion {

std::string IPManager::GetLocalIPAddress()
{
    // The result is dereferenced only when present; a missing address falls through to the throw.
    if (auto address = engine::DeviceInfo::LocalIPv4Address()) return *address;
    throw std::runtime_error("No network adapters with an IPv4 address in the system!");
}

} // namespace Quorvex::CrossPromotion
