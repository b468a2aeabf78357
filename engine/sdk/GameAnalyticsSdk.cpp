/*
 * Counts the starts and writes the running total to the sink, beginning at 1.
 */
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/AnalyticsSink.h"

namespace engine {

void GameAnalyticsSdk::Initialize()
{
    ++initializeCalls_;
    AnalyticsSink::Instance().Write("game_analytics", "start", "initialize", {{"starts", initializeCalls_}});
}

} // namespace engine
