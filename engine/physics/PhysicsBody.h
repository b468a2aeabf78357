#pragma once
#include <box2d/box2d.h>

#include "engine/scene/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector3.h"

namespace engine {

class Rigidbody;
class Transform;

// One Box2D body of the physics world: a Rigidbody's, or the own body of a collider without one.
struct PhysicsBody {
    Ref<Rigidbody> rb; // none: the body of a lone collider
    Ref<Transform> tf;
    b2Body* body = nullptr;
    Vector3 writtenPos;
    Quaternion writtenRot;
    float writtenAngle = 0.f;
    bool removed = false;
    bool lone = false; // belongs to one collider, not to a Rigidbody
};

} // namespace engine
