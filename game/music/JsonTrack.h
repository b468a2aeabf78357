#pragma once

#include "game/music/TimingJson.h"

#include <cstdint>
#include <string>
#include <vector>

// One track object of the timing file.
struct JsonTrack {
    std::string name;
    std::int32_t countBit = 0;
    std::vector<float> listTimeAppearFromLibraryQuorvex;
    std::vector<float> listDeltaTimeAppearFromLibraryQuorvex;
};

// Keys in field order; missing keys keep their defaults, unknown keys are ignored.
void to_json(TimingJson& json, const JsonTrack& track);
void from_json(const TimingJson& json, JsonTrack& track);
