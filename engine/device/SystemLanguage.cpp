/*
 * Turns the locale environment variables into an English language name by looking up the language
 * code that starts the locale text.
 */
#include "engine/device/SystemLanguage.h"
#include <cstdlib>
#include <map>

namespace engine {

std::string SystemLanguage::FromLocale(const std::string& locale)
{
    static const std::map<std::string, std::string> names = {
        {"en", "English"},  {"ru", "Russian"},    {"es", "Spanish"},   {"de", "German"},  {"fr", "French"},
        {"it", "Italian"},  {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"tr", "Turkish"}, {"pl", "Polish"},
        {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"},   {"nl", "Dutch"},   {"sv", "Swedish"},
    };
    // Cuts at the first separator, so "ru_RU.UTF-8" gives "ru"; without one the whole text is the
    // code. The lookup is case-sensitive, and "C" ends up as "English".
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

std::string SystemLanguage::Name()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even if its language is unknown: LC_ALL
        // "C" with LANG "ru_RU" gives "English".
        if (value && *value) return FromLocale(value);
    }
    return "English";
}

} // namespace engine
