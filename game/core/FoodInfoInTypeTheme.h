#pragma once
#include "engine/scene/Vector2.h"
#include "game/core/AllTypeEntity.h"
#include "game/core/TypeTheme.h"
#include <nlohmann/json.hpp>
#include <vector>

// The food of one theme: which kinds open, fill and close a stack, and how pieces land.
struct FoodInfoInTypeTheme {
    TypeTheme typeTheme = TypeTheme::SNDW;
    AllTypeEntity UpTypeEntity = AllTypeEntity::none;
    std::vector<AllTypeEntity> midlleListTypeEntity;
    AllTypeEntity downTypeEntity = AllTypeEntity::none;
    int32_t heightFood = 0;
    engine::Vector2 angelMinMax{0.f, 360.f};
    int32_t deltaXMax = 10;
};

// Content form: kinds by member name, theme by number.
void from_json(const nlohmann::json& j, FoodInfoInTypeTheme& f);
void to_json(nlohmann::json& j, const FoodInfoInTypeTheme& f);
