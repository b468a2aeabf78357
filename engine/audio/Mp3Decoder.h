#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Whole-song MP3 decoding into an AudioClip, gapless: the encoder delay and padding
// recorded in the stream's info frame are removed.
class Mp3Decoder {
public:
    static AudioClipPtr Decode(std::span<const std::uint8_t> bytes, std::string name, std::string* error);
    static AudioClipPtr DecodeFile(const std::string& path, std::string name, std::string* error);
};

} // namespace engine
