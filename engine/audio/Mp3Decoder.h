#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-song MP3 decoding into an AudioClip, gapless: the encoder delay and padding
// recorded in the stream's info frame are removed. Memory follows what is decoded, never
// the length a header claims, and a song longer than the limit is refused. Decoding
// never throws: running out of memory is a decode error like any other.
class Mp3Decoder {
public:
    static AudioClipPtr Decode(std::span<const std::uint8_t> bytes, std::string name, std::string* error);
    static AudioClipPtr DecodeFile(const std::string& path, std::string name, std::string* error);
    // Checked the same way, but the clip keeps the MP3 (a tenth of the samples' size) and decodes
    // it again as it plays, a little ahead of the play position (see ClipStream).
    static AudioClipPtr Stream(std::vector<std::uint8_t> bytes, std::string name, std::string* error);
    static AudioClipPtr StreamFile(const std::string& path, std::string name, std::string* error);

    // The longest song that is decoded, in seconds (default 20 minutes).
    static void SetMaxSeconds(double seconds);
    static double maxSeconds();
};

} // namespace engine
