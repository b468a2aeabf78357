#pragma once
#include <string>
#include <vector>

namespace engine {

// Keys and secrets the game was given (settings, environment). Every log line and every
// analytics line is passed through Mask, so a secret never reaches a log by accident.
class Secrets {
public:
    // Values shorter than four characters are not kept: masking them would garble text.
    static void Register(const std::string& value);
    static std::string Mask(std::string text);
    static std::vector<std::string> All();
    static void Clear();
    // The environment variable's value, registered as a secret; empty when unset.
    static std::string FromEnvironment(const char* name);
    // Registers every key the game can be given through the environment (the ad app keys,
    // the attribution developer key, the house-ads secrets); the engine does it at start.
    static void RegisterEnvironment();
    static const std::vector<const char*>& EnvironmentNames();
};

} // namespace engine
