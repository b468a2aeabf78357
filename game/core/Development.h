#pragma once
#include <atomic>
#include <string>

// The development log: lines of the ads and the services go to the engine log only while
// the switch is on (the settings turn it off for a quiet build).
// Levels: 0 and 4 or more are errors, 1 writes nothing, 2 is a warning, 3 an information line.
class Development {
public:
    static inline std::atomic<bool> isActiveLog = true; // the cloud services' threads read it too

    static void Log(const std::string& message, int level = 3);
};
