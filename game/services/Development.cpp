/*
 * Sends one message to the engine log, where any level not singled out, negatives included,
 * becomes an error.
 */
#include "game/services/Development.h"
#include "engine/log/Debug.h"

void Development::Log(const std::string& message, int level)
{
    if (!isActiveLog || level == 1) return;
    if (level == 2)
        engine::Debug::LogWarning(message);
    else if (level == 3)
        engine::Debug::Log(message);
    else
        engine::Debug::LogError(message);
}
