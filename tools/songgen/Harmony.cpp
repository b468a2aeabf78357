/*
 * Turns scale steps into MIDI pitches through seven-note major and minor tables, and offers chord
 * progressions for the mode.
 */
#include "tools/songgen/Harmony.h"

#include <array>

namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Rounds down, since plain division would put step -1 in octave 0 and leave a negative table
// index.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

int Harmony::Pitch(int step, int octave) const
{
    const auto& scale = minor_ ? kMinor : kMajor;
    const int octaves = FloorDiv(step, 7);
    const int degree = step - octaves * 7;
    // Keys above 6 drop an octave: at octave 4, key 7 gives 55, not 67.
    const int tonic = 12 * (octave + 1) + key_ - (key_ > 6 ? 12 : 0);
    return tonic + 12 * octaves + scale[static_cast<std::size_t>(degree)];
}

const std::vector<std::vector<int>>& Harmony::Progressions() const
{
    static const std::vector<std::vector<int>> major{{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4},
                                                     {0, 3, 4, 3}, {0, 3, 5, 4}, {0, 2, 3, 4}};
    static const std::vector<std::vector<int>> minor{
        {0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 5, 3, 4}, {0, 3, 4, 0}};
    return minor_ ? minor : major;
}
