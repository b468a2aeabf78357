/*
 * Checks a name against a fixed ASCII set, independent of locale, so the bytes of accented UTF-8
 * letters are refused.
 */
#include "engine/storage/SafeFileName.h"

namespace engine {

namespace {

bool IsAllowedChar(char c)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '_' || c == '-' || c == '.';
}

} // namespace

bool SafeFileName::IsValid(std::string_view name)
{
    // The empty test must come first: front() is undefined on an empty view.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        if (!IsAllowedChar(c)) return false;
    }
    return true;
}

} // namespace engine
