#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quorvex::Utils {

// An ad event's parameters, in the order they were put in.
using AdEventParams = std::vector<std::pair<std::string, std::string>>;

} // namespace Quorvex::Utils
