/*
 * A page counts as opened only when the address passes the check and the launch succeeds; either
 * failure is logged and returns false.
 */
#include "game/screens/InAppBrowser.h"
#include "engine/log/Debug.h"
#include "engine/net/UrlOpener.h"

bool InAppBrowser::OpenBrowser(const std::string& url)
{
    if (!engine::UrlOpener::IsOpenable(url)) {
        engine::Debug::LogError("InAppBrowser: refused to open \"" + url + "\" (only http and https pages)");
        return false;
    }
    if (engine::UrlOpener::Launch(url)) return true;
    engine::Debug::LogError("InAppBrowser: the browser could not be started for " + url);
    return false;
}
