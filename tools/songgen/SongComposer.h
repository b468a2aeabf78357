#pragma once

#include "tools/songgen/Song.h"
#include "tools/songgen/SongRecipe.h"

// Composes a whole song from its recipe: a silent lead-in of at least 3.5 s,
// four-bar phrases that take turns being sparse and dense, and a closing bar.
// Everything starts sounding together on the first note of the lead line.
class SongComposer {
public:
    static constexpr double leadInSeconds = 3.5;
    static constexpr double tailSeconds = 2.0;

    static Song Compose(const SongRecipe& recipe);
};
