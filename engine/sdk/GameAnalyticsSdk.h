#pragma once

namespace engine {

// Stand-in for the game-analytics service the game starts at launch; it keeps only
// whether it was started, since the game relies on nothing it answers.
class GameAnalyticsSdk {
public:
    static void Initialize() { ++s_initializeCalls; }
    static int initializeCalls() { return s_initializeCalls; }
    static void Reset() { s_initializeCalls = 0; }

private:
    static inline int s_initializeCalls = 0;
};

} // namespace engine
