/*
 * Fits the lead line's step sizes to the tempo.
 */
#include "tools/songgen/SongGrid.h"

#include "tools/songgen/Song.h"

SongGrid SongGrid::ForMicrosPerBeat(int microsPerBeat)
{
    const double eighthSeconds = microsPerBeat / 2e6;
    SongGrid grid;
    grid.unit = eighthSeconds <= longestDense + 1e-9 ? eighth : eighth / 2;
    int eighths = 1;
    // At 150 BPM three eighths last 0.6 s, short of 0.62 s, so minHold becomes four eighths, 960
    // ticks.
    while (eighths * eighthSeconds < shortestSparse + sparseMargin) {
        ++eighths;
    }
    grid.minHold = eighths * eighth;
    return grid;
}

int SongGrid::NextAfterHold(int tick) const
{
    const int earliest = tick + minHold;
    // Rounds up to the grid: tick 250 with minHold 720 gives 1200.
    return (earliest + eighth - 1) / eighth * eighth;
}
