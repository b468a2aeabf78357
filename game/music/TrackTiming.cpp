/*
 * Turns a song's note gaps into fall speeds, and those into the times at which pieces must spawn
 * to arrive on their notes. CreateListTimeDeltaForBit asks GetSpeedBySpeedBit for a speed per gap
 * and stores the spawn times in the record, so it has to run before
 * GetListTimeAppearForSpawnEntity can return them. The functions keep no state of their own: the
 * record and the lists belong to the caller.
 */
#include "game/music/TrackTiming.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace {

float ElementOrZero(const std::vector<float>& list, int index, const InfoOneTrack& record, const char* what)
{
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        return list[static_cast<std::size_t>(index)];
    }
    engine::Debug::LogError("TrackTiming: " + std::string(what) + " index " + std::to_string(index) +
                            " is outside the " + std::to_string(list.size()) + " notes of \"" + record.nameTrack +
                            "\"");
    return 0.f;
}

} // namespace

// The result points into config's table, so clearing or growing that table can leave it dangling.
// Names are compared exactly, case included.
const InfoOneTrack* TrackTiming::GetCurrentInfoOneTrack(const ConfigTracks& config,
                                                        const std::string& currentNameTracks,
                                                        bool playLastSongInStackDEBUG)
{
    const auto& table = config.listInfoOneTrack;
    if (playLastSongInStackDEBUG) {
        return table.empty() ? nullptr : &table.back();
    }
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const InfoOneTrack& info) { return info.nameTrack == currentNameTracks; });
    return it == table.end() ? nullptr : &*it;
}

void TrackTiming::CreateListTimeDeltaForBit(InfoOneTrack& record, float distanceForPlate,
                                            std::vector<float>& listSpeedByBit,
                                            std::vector<float>& listTimeFallingByBit)
{
    listSpeedByBit.clear();
    listTimeFallingByBit.clear();
    const std::size_t gaps = record.listDeltaTimeAppearFromLibraryQuorvex.size();
    for (std::size_t i = 0; i < gaps; ++i) {
        const float speed = GetSpeedBySpeedBit(record, static_cast<int>(i));
        listSpeedByBit.push_back(speed);
        listTimeFallingByBit.push_back(distanceForPlate / speed);
    }
    auto& spawn = record.listTimeAppearForSpawnEntity;
    spawn.clear();
    const auto& times = record.listTimeAppearFromLibraryQuorvex;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // A note with no matching gap has no fall time and spawns at its own time.
        const float fall = i < listTimeFallingByBit.size() ? listTimeFallingByBit[i] : 0.f;
        // At a distance of 360 and a speed of 180 the fall takes 2 s, so a note at 5 s spawns at 3
        // s and a note at 0.5 s gets -1.5 s.
        spawn.push_back(times[i] - fall);
    }
}

float TrackTiming::GetSpeedBySpeedBit(const InfoOneTrack& record, int currentBit)
{
    const auto& gaps = record.listDeltaTimeAppearFromLibraryQuorvex;
    const std::size_t notes = std::min(record.listTimeAppearFromLibraryQuorvex.size(), gaps.size());
    if (currentBit < 0 || static_cast<std::size_t>(currentBit) >= notes) {
        return GP::minSpeedFallEntity;
    }
    const float range = record.maxDelta - record.minDelta;
    // Equal gaps would make the division below 0 / 0, so they get the fixed middle speed.
    if (range <= 0.f) {
        return equalGapsSpeed;
    }
    const float gap = gaps[static_cast<std::size_t>(currentBit)];
    // With gaps from 0.25 to 0.75, a gap of 0.5 gives 0.25 / 0.5 = 0.5, halfway between the two
    // speeds.
    return GP::minSpeedFallEntity + (record.maxDelta - gap) / range * (GP::maxSpeedFallEntity - GP::minSpeedFallEntity);
}

float TrackTiming::GetTimeByIndexBit(const InfoOneTrack& record, int index)
{
    return ElementOrZero(record.listDeltaTimeAppearFromLibraryQuorvex, index, record, "note gap");
}

float TrackTiming::GetListDeltaTimeAppear(const InfoOneTrack& record, int index)
{
    return GetTimeByIndexBit(record, index);
}

float TrackTiming::GetListTimeAppearForSpawnEntity(const InfoOneTrack& record, int index)
{
    return ElementOrZero(record.listTimeAppearForSpawnEntity, index, record, "spawn time");
}

float TrackTiming::GetTimeLastBit(const InfoOneTrack* record)
{
    if (record == nullptr || record->listTimeAppearFromLibraryQuorvex.empty()) {
        return noTrackLastBit;
    }
    return record->listTimeAppearFromLibraryQuorvex.back();
}
