#pragma once

#include <cstdint>

// Interface sounds, indexing SoundController::Sounds.
enum class SoundsList : std::int32_t {
    Button = 0,
    Unavail = 1,
    PurchaseSound = 2,
    GetPrise = 3,
};
