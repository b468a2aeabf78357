#pragma once
#include <string>

namespace Quorvex::CrossPromotion {

class IPManager {
public:
    // The first IPv4 address of the device's own host name; throws std::runtime_error
    // ("No network adapters with an IPv4 address in the system!") when it has none.
    static std::string GetLocalIPAddress();
};

} // namespace Quorvex::CrossPromotion
