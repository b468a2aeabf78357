#pragma once
#include <optional>
#include <string>

namespace engine {

// A whole HTTP exchange on the calling thread, for the services' background threads
// (never the main thread). TLS is verified; only http and https are followed.
class BlockingHttp {
public:
    // The body of a 2xx answer, else nullopt with the reason in *error.
    static std::optional<std::string> Get(const std::string& url, long timeoutSeconds, std::string* error);
    // True for a 2xx answer.
    static bool Post(const std::string& url, const std::string& body, const std::string& contentType,
                     long timeoutSeconds, std::string* error);
};

} // namespace engine
