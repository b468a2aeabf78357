#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

// Cuts a clip into equal slices and sums each slice's loudness (absolute sample
// values of every channel). Slices that come close to the loudest one are beats.
struct LoudnessAnalysis {
    // Values per slice; the first slice holds one value more.
    int slice = 0;
    std::vector<float> sliceTotals;
    float max = 0.f;
    std::vector<float> beatTimes;
    // What the analysis writes to the log, in order.
    std::vector<std::string> logLines;
    // Empty when the analysis could run.
    std::string error;

    static LoudnessAnalysis Run(const engine::AudioClip& clip, float factorSecond, float deltaMaxBeat);
    // Start time of slice i.
    static float SliceTime(std::size_t i, float factorSecond);
    // One float literal per line, ready to paste: "1.5f,".
    static std::string BeatListText(const std::vector<float>& beatTimes);
};
