#pragma once
#include "engine/sdk/ParamMap.h"
#include <string>

namespace engine {

// The engine's own analytics service: custom events with a parameter map, kept in the
// analytics file as service "engine".
class EngineAnalytics {
public:
    static void CustomEvent(const std::string& name, const ParamMap* params);
};

} // namespace engine
