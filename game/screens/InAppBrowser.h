#pragma once
#include <string>

// Opens a web page (the privacy policy) in the desktop's browser. Only http and https
// addresses are handed on, and never through a shell; anything else is refused with a log line.
class InAppBrowser {
public:
    // Whether the address was handed to the browser.
    static bool OpenBrowser(const std::string& url);
};
