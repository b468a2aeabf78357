#pragma once
#include "game/core/AllTypeEntity.h"
#include <vector>

// What the bot sees on screen in one frame, in world units.
struct BotPiece {
    AllTypeEntity kind = AllTypeEntity::none;
    float x = 0.f;
    float y = 0.f;
    float fallSpeed = 0.f; // units per second downwards, as seen between frames
};

struct BotView {
    float plateX = 0.f; // where the plate is now
    float stackTopX = 0.f; // x where the top of the stack settles (it sways away from the plate)
    float stackTopY = 0.f; // height at which a falling piece meets the stack
    float minX = -100.f; // how far the plate can go
    float maxX = 100.f;
    std::vector<BotPiece> falling;
};
