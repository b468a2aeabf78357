/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples as 16-bit integers. The
 * data size is worked out first because the header holds it ahead of the samples.
 */
#include "tools/songrender/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Writes the lowest byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

std::vector<std::uint8_t> WavWriter::Write(const std::vector<float>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // The size leaves out the 8 bytes of the tag and this field itself, so 44 becomes 36.
    Put(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 2, 2); // stereo
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: each frame is two 2-byte samples, so 44100 gives 176400.
    Put(out, static_cast<std::uint32_t>(sampleRate) * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    Tag(out, "data");
    Put(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping comes first, since a value such as 1.5 would otherwise not fit in 16 bits.
        const long value = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    return out;
}
