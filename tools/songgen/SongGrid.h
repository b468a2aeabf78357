#pragma once

// The rhythm grid of a song's lead line: dense passages move in steps of
// `unit` ticks (0.15 to 0.3 s), and every other gap is at least `minHold`
// ticks (0.6 s or more), so a piece never comes in the awkward middle range.
struct SongGrid {
    static constexpr int eighth = 240;
    static constexpr double shortestDense = 0.15;
    static constexpr double longestDense = 0.3;
    static constexpr double shortestSparse = 0.6;
    // Held gaps keep this much room above shortestSparse, so float rounding never crosses it.
    static constexpr double sparseMargin = 0.02;

    int unit = eighth;
    int minHold = 3 * eighth;

    static SongGrid ForMicrosPerBeat(int microsPerBeat);
    // The first eighth-grid tick at least minHold after tick.
    int NextAfterHold(int tick) const;
};
