#pragma once
#include "engine/scene/Prefab.h"
#include <cstdint>

// The content settings of one pool.
struct DPPoolSettings {
    engine::Prefab Template; // what the pool copies
    int32_t Preload = 0; // copies made, inactive, when the pool is created
    int32_t Capacity = 0; // most copies (handed out plus kept); 0 or less: no limit
    bool Recycle = false; // at capacity, the oldest handed-out copy is handed out again
    bool Persist = false; // the pool survives scene changes
    bool Stamp = false; // copies are numbered in the order they are made
};
