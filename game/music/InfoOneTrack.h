#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Timing of one song: its note times, the gaps between them and, once a run
// starts, the moment each note's piece has to be spawned.
struct InfoOneTrack {
    std::string nameTrack;
    std::int32_t countBit = 0;
    float maxDelta = 0.f;
    float minDelta = 0.f;
    std::vector<float> listDeltaTimeAppearFromLibraryQuorvex;
    std::vector<float> listTimeAppearForSpawnEntity;
    std::vector<float> listTimeAppearFromLibraryQuorvex;
};
