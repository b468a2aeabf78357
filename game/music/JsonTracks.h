#pragma once

#include "game/music/JsonTrack.h"

#include <vector>

// Root object of the timing file.
struct JsonTracks {
    std::vector<JsonTrack> listJsonTrack;
};

void to_json(TimingJson& json, const JsonTracks& tracks);
void from_json(const TimingJson& json, JsonTracks& tracks);
