#pragma once

#include "tools/songgen/Harmony.h"
#include "tools/songgen/SongGrid.h"
#include "tools/songgen/SongRandom.h"

#include <vector>

// One note of a four-bar melody theme, relative to the start of its phrase.
struct ThemeNote {
    int offset = 0;
    int length = 0;
    int step = 0; // scale step from the tonic
    int run = 0; // which run of the theme (a dense theme has several)
    int order = 0; // index within that run
};

// Writes four-bar melody themes: dense ones are quick runs between held notes,
// sparse ones move in long steps. Runs walk the scale, held notes land on chord tones.
class MelodyComposer {
public:
    static constexpr int lowestStep = -3;
    static constexpr int highestStep = 9;
    static constexpr int phraseTicks = 4 * 1920;

    MelodyComposer(const SongGrid& grid, SongRandom& random) : grid_(grid), random_(random) { }

    std::vector<ThemeNote> Compose(bool dense, const std::vector<int>& chords);

    // Lane 0 to 4 of a scale step, low notes on the left.
    static int Lane(int step);
    // The nearest chord tone of a degree's triad to a step (ties go up).
    static int NearestChordTone(int step, int degree);

private:
    std::vector<ThemeNote> DenseRhythm();
    std::vector<ThemeNote> SparseRhythm();
    void AddPitches(std::vector<ThemeNote>& notes, bool dense, const std::vector<int>& chords);
    int ChordToneNear(int step, int degree);
    static bool IsChordTone(int step, int degree);

    const SongGrid& grid_;
    SongRandom& random_;
};
