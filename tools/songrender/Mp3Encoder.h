#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Encodes interleaved stereo floats as a constant-bitrate MP3 whose first
// frame carries the encoder's delay and padding, so a gapless decoder gives
// back exactly the samples that went in.
class Mp3Encoder {
public:
    static std::optional<std::vector<std::uint8_t>> Encode(const std::vector<float>& samples, int sampleRate, int kbps,
                                                           std::string& error);
};
