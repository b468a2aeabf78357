/*
 * Routes each message by level to the engine's error, warning or information log, unless muted.
 */
#include "game/core/Development.h"
#include "engine/log/Debug.h"

void Development::Log(const std::string& message, int level)
{
    if (!isActiveLog || level == 1) return;
    if (level == 2) return engine::Debug::LogWarning(message);
    if (level == 3) return engine::Debug::Log(message);
    engine::Debug::LogError(message);
}
