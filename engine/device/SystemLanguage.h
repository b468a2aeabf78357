#pragma once
#include <string>

namespace engine {

// The device's language by its English name ("English", "Russian", "Spanish", ...), read
// from the locale the desktop gives the game (LC_ALL, LC_MESSAGES, LANG). Unknown or unset
// locales read as "English".
class SystemLanguage {
public:
    static std::string Name();
    // The name of a locale text such as "ru_RU.UTF-8" or "es".
    static std::string FromLocale(const std::string& locale);
};

} // namespace engine
