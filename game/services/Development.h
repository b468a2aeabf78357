#pragma once
#include <atomic>
#include <string>

// The development log: the game's diagnostic lines, written to the engine log only while
// the switch is on (start-up sets it from the settings).
class Development {
public:
    static inline std::atomic<bool> isActiveLog = true; // read by the cloud services' threads too

    // Level 0 and 4 and up are errors, 1 is never written, 2 is a warning, 3 information.
    static void Log(const std::string& message, int level);
};
