/*
 * Formats floats and booleans for the logs; std::to_chars ignores the locale, so the decimal
 * separator is a point.
 */
#include "game/music/LogText.h"

#include <charconv>

namespace LogText {

std::string Float(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Bool(bool value) { return value ? "True" : "False"; }

} // namespace LogText
