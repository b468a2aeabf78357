#pragma once
#include "engine/sdk/ParamMap.h"
#include <string>

namespace Quorvex::Utils {

// An analytics event raised by a part of the game that does not know the dispatcher.
struct CustomEvent {
    std::string eventName;
    engine::ParamMap eventParams;
};

} // namespace Quorvex::Utils
