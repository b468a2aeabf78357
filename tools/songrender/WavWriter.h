#pragma once

#include <cstdint>
#include <vector>

// 16-bit PCM stereo WAV bytes of interleaved floats (clipped to -1..1).
class WavWriter {
public:
    static std::vector<std::uint8_t> Write(const std::vector<float>& samples, int sampleRate);
};
