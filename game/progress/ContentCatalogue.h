#pragma once

#include "game/progress/OnePlateTrackInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class PlayerInfoManager;

// The song catalogue as it ships with the game ("catalogue.json" in the content):
// the entries before any progress, the built-in songs, the default song and the titles.
struct ContentCatalogue {
    std::vector<std::string> builtInTrackIds;
    std::string defaultTrackId;
    std::vector<OnePlateTrackInfo> listOnePlateTrackInfo;
    std::map<std::string, std::string> titles;

    static constexpr const char* kResource = "catalogue.json";

    // "titles" is an object from song id to display title.
    static std::optional<ContentCatalogue> Parse(const std::string& text, std::string* error = nullptr);
    // From the content folder; nothing, with a log line, when missing or unreadable.
    static std::optional<ContentCatalogue> Load();

    // Sets the content data on the player data component and the title table.
    void ApplyTo(PlayerInfoManager& manager) const;
};
