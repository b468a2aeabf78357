/*
 * Records a custom event in the analytics sink; a null parameter map is written as an empty
 * object.
 */
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/AnalyticsSink.h"

namespace engine {

void EngineAnalytics::CustomEvent(const std::string& name, const ParamMap* params)
{
    AnalyticsSink::Instance().Write("engine", "event", name,
                                    params ? ParamsJson(*params) : nlohmann::ordered_json::object());
}

} // namespace engine
