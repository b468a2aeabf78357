/*
 * Records the service's start and activations: the flag is set before the callback runs, and
 * activations count even without a prior start.
 */
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/AnalyticsSink.h"

namespace engine {

void SocialSdk::Init(const std::function<void()>& onInitComplete)
{
    initialized_ = true;
    AnalyticsSink::Instance().Write("social", "start", "init", nlohmann::ordered_json::object());
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp()
{
    ++activations_;
    AnalyticsSink::Instance().Write("social", "activate", "activate_app", {{"activations", activations_}});
}

} // namespace engine
