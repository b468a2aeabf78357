/*
 * Collects arrival times in one list shared by the whole process and reduces them to a mean and a
 * maximum error; entries stay until Clear, so a run that needs its own figures has to clear first.
 */
#include "game/entities/ArrivalLog.h"
#include "engine/time/Time.h"
#include "game/music/SoundController.h"
#include <algorithm>
#include <cmath>

namespace {
std::vector<ArrivalLog::Arrival>& List()
{
    static std::vector<ArrivalLog::Arrival> list;
    return list;
}
std::function<double()>& Clock()
{
    static std::function<double()> clock;
    return clock;
}
} // namespace

void ArrivalLog::Record(int indexInBit, double songTime) { List().push_back({indexInBit, songTime}); }
const std::vector<ArrivalLog::Arrival>& ArrivalLog::entries() { return List(); }
void ArrivalLog::Clear() { List().clear(); }
void ArrivalLog::SetClock(std::function<double()> clock) { Clock() = std::move(clock); }

double ArrivalLog::Now()
{
    // An injected clock wins over the song, and the song over the game clock.
    if (Clock()) return Clock()();
    if (SoundController::inst) return SoundController::inst->GetTimeClip();
    return engine::Time::timeAsDouble();
}

ArrivalLog::Summary ArrivalLog::Errors(const std::function<double(int)>& noteTime)
{
    Summary s;
    double sum = 0.0;
    for (const Arrival& a : List()) {
        // Early and late count alike: 12.47 against a note at 12.50 gives 30 ms.
        double ms = std::fabs(a.songTime - noteTime(a.indexInBit)) * 1000.0;
        sum += ms;
        s.maxMs = std::max(s.maxMs, ms);
        ++s.count;
    }
    if (s.count > 0) s.meanMs = sum / s.count;
    return s;
}
