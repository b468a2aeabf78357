#pragma once

#include "game/core/TypeHit.h"
#include "game/core/TypeOpen.h"
#include "game/core/TypeTheme.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One song of the catalogue with the player's progress on it. Stored as JSON with the
// members in this order and the enumerations as their numbers.
struct OnePlateTrackInfo {
    std::string nameFileMp3;
    bool dontUseThisTrack = false;
    bool isDownloadTrack = false;
    int32_t lastScore = 0;
    int32_t moneyForOpen = 0;
    int32_t siblingIndex = 0;
    int32_t countStars = 0;
    TypeTheme typeTheme = TypeTheme::BURGER;
    TypeOpen typeOpen = TypeOpen::open;
    TypeHit typeHit = TypeHit::none;

    // The display title of the song ("..." when the id has none).
    std::string nameSong() const;

    bool operator==(const OnePlateTrackInfo&) const = default;
};

// Writing keeps the field order; reading ignores unknown members, leaves missing ones
// at their fresh values and throws nlohmann::json::exception on a member of the wrong
// type. An enumeration number outside its range keeps the fresh value, with a log line.
void to_json(nlohmann::ordered_json& json, const OnePlateTrackInfo& info);
void from_json(const nlohmann::json& json, OnePlateTrackInfo& info);
