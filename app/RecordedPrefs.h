#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The player's stored settings and progress at a recorded run's start (money, songs, options,
// the audio offset), as the recording keeps them: [key, "i" | "f" | "s", value] each.
class RecordedPrefs {
public:
    static nlohmann::ordered_json Snapshot();
    // Writes them into the current data folder's store; false, with the reason, for a bad entry.
    static bool Restore(const nlohmann::ordered_json& entries, std::string& error);
};
