#pragma once
#include "game/bot/AutoRun.h"
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The run's options as a recording keeps them (all but the frame function, which the replay
// gives its own).
struct RecordedOptions {
    static nlohmann::ordered_json ToJson(const AutoRun::Options& options);
    // Nothing, with the reason, when a field is missing or of the wrong kind.
    static std::optional<AutoRun::Options> FromJson(const nlohmann::ordered_json& j, std::string& error);
};
