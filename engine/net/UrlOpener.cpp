#include "engine/net/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool HasUnsafeChar(const std::string& url)
{
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

} // namespace

bool UrlOpener::IsOpenable(const std::string& url)
{
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    return url.size() > hostStart && url[hostStart] != '/' && !HasUnsafeChar(url);
}

bool UrlOpener::Launch(const std::string& url)
{
    // Two forks: the middle child exits at once and is reaped here, the opener is
    // adopted by init, so no zombie is left behind whatever the browser does.
    const pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        if (::fork() == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            ::execvp(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(middle, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace engine
