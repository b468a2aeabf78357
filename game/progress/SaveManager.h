#pragma once

#include <cstdint>

// First-launch values and the old record keys, called once per launch by the start scene.
class SaveManager {
public:
    static void SetStartSetting();
    static void SetRecord(float value, bool reload);
    static float GetRecord();
    static bool SetBest(int64_t value);
    static int64_t GetBest();
    static void SetCurrentLevel(int32_t delta);
    static int32_t GetCurrentLevel();
};
