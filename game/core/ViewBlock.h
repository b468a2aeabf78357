#pragma once
#include "engine/scene/Prefab.h"
#include "game/core/AllTypeEntity.h"
#include <string>

// How one entity kind looks: the model cloned into it, its offset and scale.
struct ViewBlock {
    std::string typeEntityStr;
    AllTypeEntity typeEntity = AllTypeEntity::none;
    engine::Prefab viewEntity;
    float positionYInView = 0.f;
    float scaleInView = 1.f;

    // The model keeps the template's scale unless the scale is meaningfully set.
    bool UsesOwnScale() const { return scaleInView > 0.1f; }
};
