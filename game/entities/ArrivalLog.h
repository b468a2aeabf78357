#pragma once
#include "game/core/GP.h"
#include <functional>
#include <vector>

// When each food piece reached the catch level, in song time, for the beat-accuracy
// figures of a run. The catch level is 20 units above the plate's resting height,
// the height the fall times are computed for.
class ArrivalLog {
public:
    static constexpr float kCatchLevelY = GP::defaultPosV3Plate.y + 20.f;

    struct Arrival {
        int indexInBit;
        double songTime;
    };
    static void Record(int indexInBit, double songTime);
    static const std::vector<Arrival>& entries();
    static void Clear();

    // The song's play position; without a song (tests) the game clock.
    static double Now();
    // Replaces the clock (a run report or a test); empty restores the default.
    static void SetClock(std::function<double()> clock);

    struct Summary {
        int count = 0;
        double meanMs = 0.0;
        double maxMs = 0.0;
    };
    // Absolute arrival error against the note times, by note index.
    static Summary Errors(const std::function<double(int)>& noteTime);
};
