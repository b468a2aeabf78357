#pragma once

#include "game/progress/OnePlateTrackInfo.h"

#include <optional>
#include <string>
#include <vector>

// The catalogue with progress as it is stored under "SaveMusicData".
struct SaveWrapper {
    std::vector<OnePlateTrackInfo> listOnePlateTrackInfo;

    // Compact JSON: {"listOnePlateTrackInfo":[{...ten members in field order...}]}.
    std::string ToJson() const;
    // Nothing when the text is not such an object; the reason goes to *error.
    static std::optional<SaveWrapper> FromJson(const std::string& text, std::string* error = nullptr);
};
