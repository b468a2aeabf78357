#pragma once

#include "tools/songrender/MidiSequence.h"

#include <optional>
#include <string>
#include <vector>

// Renders a MIDI sequence with a General MIDI soundfont into interleaved
// stereo floats of exactly the sequence's length. Each message takes effect
// at the synth block nearest to its time (within 32 frames, under 1 ms at
// 44.1 kHz), so notes sound where the chart puts them.
class SynthRenderer {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int blockFrames = 64;
    // Peak level after normalising (about -1 dBFS).
    static constexpr float targetPeak = 0.89f;

    static std::optional<std::vector<float>> Render(const MidiSequence& sequence, const std::string& soundfont,
                                                    std::string& error);

    // Scales the samples so the loudest one reaches targetPeak (at most 4 times louder).
    static void Normalise(std::vector<float>& samples);
};
