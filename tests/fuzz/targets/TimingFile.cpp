/*
 * Loads arbitrary bytes as a track timing file into a fresh config each time.
 */
#include "game/music/TrackTimingFile.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

ZS_FUZZ_TARGET(TimingFile)
{
    ConfigTracks config;
    TrackTimingFile::LoadConfigFromJSON(zs_fuzz::QuietText(data, size), config);
    return 0;
}
