#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Remembers what an output was rendered from (a key file beside it), so an
// unchanged song is not rendered again even when the build asks for it.
class RenderCache {
public:
    // A key over the MIDI bytes and everything else that shapes the sound.
    static std::string Key(const std::vector<std::uint8_t>& midi, const std::string& settings);
    // True when every output exists and was made from this key.
    static bool IsFresh(const std::vector<std::string>& outputs, const std::string& key);
    static bool Store(const std::string& output, const std::string& key);
    // Marks the outputs as new for the build system without rewriting them.
    static void Touch(const std::vector<std::string>& outputs);
};
