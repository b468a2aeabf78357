#pragma once
#include "engine/scene/Vector3.h"

namespace engine {

class Collider;

// What a cast met: the collider, how far the cast travelled, where and on which face.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.f;
    Vector3 point;
    Vector3 normal;
};

} // namespace engine
