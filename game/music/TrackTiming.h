#pragma once

#include "game/core/GP.h"
#include "game/music/ConfigTracks.h"

#include <string>
#include <vector>

// The timing lookups of the sound controller that need no component state:
// the controller keeps the table and the current record and forwards here.
class TrackTiming {
public:
    // First gap of a song whose first note sits at 0.
    static constexpr float firstGapAtZero = 0.5f;
    // Speed used when every gap of a song is the same (nothing to scale by).
    static constexpr float equalGapsSpeed = (GP::minSpeedFallEntity + GP::maxSpeedFallEntity) / 2.f;
    // A song whose last note is unknown is treated as one second long.
    static constexpr float noTrackLastBit = 1.f;

    // The last record with the test switch on, else the first record named
    // currentNameTracks, else nullptr.
    static const InfoOneTrack* GetCurrentInfoOneTrack(const ConfigTracks& config, const std::string& currentNameTracks,
                                                      bool playLastSongInStackDEBUG);

    // Fills the per-note speeds and fall times and the record's spawn times.
    static void CreateListTimeDeltaForBit(InfoOneTrack& record, float distanceForPlate,
                                          std::vector<float>& listSpeedByBit, std::vector<float>& listTimeFallingByBit);

    // 250 after the shortest gap, 180 after the longest, in proportion between;
    // 180 for an index outside the notes.
    static float GetSpeedBySpeedBit(const InfoOneTrack& record, int currentBit);

    // The note gap at index (0 and an error line outside the list).
    static float GetTimeByIndexBit(const InfoOneTrack& record, int index);
    static float GetListDeltaTimeAppear(const InfoOneTrack& record, int index);

    // The spawn time at index (0 and an error line outside the list).
    static float GetListTimeAppearForSpawnEntity(const InfoOneTrack& record, int index);

    // The last note time, or 1 with no record (or a record without notes).
    static float GetTimeLastBit(const InfoOneTrack* record);
};
