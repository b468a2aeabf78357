#pragma once

namespace engine {

// Stand-in for the game-analytics service the game starts at launch; it keeps only
// whether it was started, since the game relies on nothing it answers.
class GameAnalyticsSdk {
public:
    static void Initialize() { ++initializeCalls_; }
    static int initializeCalls() { return initializeCalls_; }
    static void Reset() { initializeCalls_ = 0; }

private:
    static inline int initializeCalls_ = 0;
};

} // namespace engine
