#pragma once

#include <string>

namespace engine {

// Hands a web address to the desktop's opener, started directly (no shell), so an
// address can never become a command line.
class UrlOpener {
public:
    // http:// or https:// followed by a host, with no spaces or control characters.
    static bool IsOpenable(const std::string& url);
    // Starts the opener detached; false when it could not be started.
    static bool Launch(const std::string& url);
};

} // namespace engine
