#pragma once

namespace engine {

// The game-analytics service the game starts at launch. Kept on the device: each start is a
// line of the analytics file (service "game_analytics"); the game relies on nothing it answers.
class GameAnalyticsSdk {
public:
    static void Initialize();
    static int initializeCalls() { return initializeCalls_; }
    static void Reset() { initializeCalls_ = 0; }

private:
    static inline int initializeCalls_ = 0;
};

} // namespace engine
